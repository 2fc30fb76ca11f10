/*
 * Checks the model behind the parameter view models. A view model hands out a model and a table
 * that is already a top-level element of it; entries, optional parameters and parameters are
 * created in that same model and reach the table by being pushed into the mutable lists of their
 * owners. An entry carries a list of optional parameters next to a list of edit types. The tests
 * cover the empty start, the lookup of the classes by name, a filled entry read back through the
 * getters, and a read through the reflective property interface.
 */
#include "comparisons/viewmodel/parameter/kzcore/entry.hpp"
#include "comparisons/viewmodel/parameter/kzcore/optional_parameter.hpp"
#include "comparisons/viewmodel/parameter/kzcore/parameter.hpp"
#include "comparisons/viewmodel/parameter/kzcore/parameter_table.hpp"
#include "comparisons/viewmodel/two_param_view_model.hpp"
#include "comparisons/viewmodel/unfiltered_param_view_model.hpp"
#include "comparisons/viewmodel/utils/kzcore/edit_type.hpp"

#include <kz/core/meta/type.hpp>
#include <kz/core/model.hpp>

#include <boost/uuid/nil_generator.hpp>

#include <gtest/gtest.h>

#include <vector>

namespace {

using namespace comparisons::viewmodel;
using namespace comparisons::viewmodel::parameter::kzcore;
using comparisons::viewmodel::utils::kzcore::EditType;

TEST(ViewModel, OwnsAModelHoldingAnEmptyTable)
{
    TwoParamViewModel const viewModel;
    ParameterTable const& table = viewModel.getParameterTable();
    // Fatal, because the lines below dereference the table.
    ASSERT_TRUE(table);
    EXPECT_EQ(table->getModel(), viewModel.getModel());
    // The table is the sole top-level element, so whatever is added later has to hang below it.
    EXPECT_EQ(viewModel.getModel()->getTopLevelElements(), std::vector<kz::core::ModelElement>{table});
    EXPECT_TRUE(table->getEntries().empty());
    EXPECT_EQ(viewModel.firstOnlyCount + viewModel.secondOnlyCount + viewModel.changedCount, 0u);
    EXPECT_NE(UnfilteredParamViewModel().getModel(), viewModel.getModel());
}

TEST(ParameterTableClasses, AreRegisteredUnderTheirNames)
{
    for (auto const& [elementClass, name] :
         {std::pair{ParameterTable::metaClass(), u"comparisons.viewmodel.parameter.kzcore.ParameterTable"},
          std::pair{Entry::metaClass(), u"comparisons.viewmodel.parameter.kzcore.Entry"},
          std::pair{OptionalParameter::metaClass(), u"comparisons.viewmodel.parameter.kzcore.OptionalParameter"},
          std::pair{Parameter::metaClass(), u"comparisons.viewmodel.parameter.kzcore.Parameter"}}) {
        // The lookup by full dotted name must give the very class that metaClass() returns.
        EXPECT_EQ(kz::core::meta::Class::find(name), elementClass);
        EXPECT_TRUE(elementClass->isKindOf(kz::core::ModelElement::metaClass()));
    }
    // EditType is an enumeration, so it is looked up as a Type and not as a Class.
    EXPECT_EQ(kz::core::meta::Type::find(u"comparisons.viewmodel.utils.kzcore.EditType"),
              utils::kzcore::editTypeType());
}

TEST(ParameterTableElements, BuildAnEntry)
{
    // Const here does not reach the elements: the table of a const view model can still be filled.
    UnfilteredParamViewModel const viewModel;
    kz::core::Model const& model = viewModel.getModel();
    Entry const entry = Entry::create(model, boost::uuids::nil_uuid());
    OptionalParameter const filled = OptionalParameter::create(model, boost::uuids::nil_uuid());
    OptionalParameter const empty = OptionalParameter::create(model, boost::uuids::nil_uuid());
    Parameter const parameter = Parameter::create(model, boost::uuids::nil_uuid());
    ASSERT_TRUE(entry && filled && empty && parameter);
    // The elements were created with the nil UUID, yet each of these two must end up with an id of
    // its own.
    EXPECT_FALSE(filled->getUuid().is_nil());
    EXPECT_NE(filled->getUuid(), empty->getUuid());

    parameter->setName(u"keyText");
    parameter->setValue(u"REQ-12");
    filled->setParameter(parameter);
    entry->getParametersMutable().push_back(filled);
    entry->getParametersMutable().push_back(empty);
    // Changed goes in at positions 0 and 2; a list that dropped duplicates would give back two
    // codes instead of three.
    for (EditType const code : {EditType::Changed, EditType::Unchanged, EditType::Changed})
        entry->getEditTypesMutable().push_back(code);
    viewModel.getParameterTable()->getEntriesMutable().push_back(entry);

    EXPECT_EQ(viewModel.getModel()->getTopLevelElements().size(), 1u); // all inside the table
    ASSERT_EQ(viewModel.getParameterTable()->getEntries().size(), 1u);
    Entry const stored = *viewModel.getParameterTable()->getEntries().begin();
    ASSERT_EQ(stored->getParameters().size(), 2u);
    Parameter const read = (*stored->getParameters().begin())->getParameter();
    ASSERT_TRUE(read);
    EXPECT_EQ(read->getName(), u"keyText");
    EXPECT_EQ(read->getValue(), u"REQ-12");
    // An optional parameter without a parameter keeps its place as the second item and reads as
    // null.
    EXPECT_FALSE((*(stored->getParameters().begin() + 1))->getParameter());
    // Equal codes are kept.
    EXPECT_EQ(std::vector<EditType>(stored->getEditTypes().begin(), stored->getEditTypes().end()),
              (std::vector<EditType>{EditType::Changed, EditType::Unchanged, EditType::Changed}));
}

TEST(ParameterTableElements, EditTypesReadReflectivelyAsTheirType)
{
    UnfilteredParamViewModel const viewModel;
    Entry const entry = Entry::create(viewModel.getModel(), boost::uuids::nil_uuid());
    entry->getEditTypesMutable().push_back(EditType::FirstOnly);

    kz::core::meta::Property const editTypes = Entry::metaClass()->findProperty(u"editTypes");
    kz::core::Value const value =
        entry->getPropertyValue(editTypes, kz::core::ModelElementImpl::ReflectionPrivateTag::PUBLIC_ACCESS);
    EXPECT_EQ(value.getKindCode(), kz::core::Value::SequenceValue);
    // The kind says that this is a sequence, while the type is that of its items, not a list type.
    EXPECT_EQ(value.getType(), kz::core::meta::Type(utils::kzcore::editTypeType()));
    // The items are plain integers: FirstOnly arrives as the int32 value 1, and its enumeration
    // type is known from the value around it.
    EXPECT_EQ(value.getItems(), std::vector<kz::core::ValueItem>{kz::core::ValueItem(std::int32_t{1})});
}

} // namespace
