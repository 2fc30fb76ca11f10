/*
 * Checks which comparison rows reach the parameter table. The parameterised cases ask the filter
 * directly about a row with one property on one side, while the later tests send rows through the
 * two-sided factory or the filling function and read back the table and its counters. A row shows
 * as soon as one present side has a primitive property that is not multi-valued, and the other
 * present sides then come along with it.
 */
#include "parameter_rows.hpp"

#include "viewmodel/parameter_table_filling.hpp"
#include "viewmodel/row_filter.hpp"
#include "viewmodel/two_vorda_parameter_view_model_factory.hpp"

#include "comparisons/viewmodel/parameter/kzcore/parameter_table.hpp"
#include "comparisons/viewmodel/two_param_view_model.hpp"

#include <kb/i18n.hpp>
#include <kz/core/model.hpp>
#include <kz/core/model_element.hpp>

#include <boost/uuid/nil_generator.hpp>
#include <boost/uuid/uuid_io.hpp>

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

using namespace viewmodel_test;
using ::comparisons::viewmodel::TwoParamViewModel;
using vorda::comparisons::TwoVordaParameterViewModelFactory;
using vorda::comparisons::viewmodel::isPrimitiveTyped;
using vorda::comparisons::viewmodel::isShownRow;

// The two flags are separate because a property can be primitive and still hidden, as upperTwo is.
// The property is a function so that sample() runs inside the test body, not while the cases are
// being registered.
struct FilterCase {
    char const* name;
    std::function<Property()> property;
    bool primitive;
    bool shown;
};

class PropertyFilter : public testing::TestWithParam<FilterCase> {};

TEST_P(PropertyFilter, ShowsPrimitiveSingleValuedProperties)
{
    Property const property = GetParam().property();
    EXPECT_EQ(isPrimitiveTyped(property), GetParam().primitive);
    // The value has a type but no item, so an unset value must not hide the row. The property sits
    // on the first of two sides here and on the last of three below, which catches a filter that
    // looks at side 0 only.
    EXPECT_EQ(isShownRow(row<2>({on(property, Value(property->getType())), absent})), GetParam().shown);
    EXPECT_EQ(isShownRow(row<3>({absent, absent, on(property, Value(property->getType()))})), GetParam().shown);
}

// Upper bound 0 still counts as shown, while 2 and unbounded are hidden although their type is
// primitive. The names become part of the test names, so they must be unique and hold only
// letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Properties, PropertyFilter,
    testing::Values(FilterCase{"text", [] { return sample().text; }, true, true},
                    FilterCase{"integer", [] { return sample().integer; }, true, true},
                    FilterCase{"dateTime", [] { return sample().dateTime; }, true, true},
                    FilterCase{"optional", [] { return sample().optionalText; }, true, true},
                    FilterCase{"upperZero", [] { return sample().upperZero; }, true, true},
                    FilterCase{"reference", [] { return sample().reference; }, false, false},
                    FilterCase{"upperTwo", [] { return sample().upperTwo; }, true, false},
                    FilterCase{"unbounded", [] { return sample().sequence; }, true, false}),
    [](testing::TestParamInfo<FilterCase> const& info) { return std::string(info.param.name); });

// With no property on any side, nothing can make the row show.
TEST(RowFilter, HidesARowWithoutSides) { EXPECT_FALSE(isShownRow(row<3>({absent, absent, absent}))); }

TEST(RowFilter, AShownRowKeepsEveryPresentSide)
{
    // Side 0 holds a reference, which alone would be hidden; side 1's text
    // shows the row, and both sides get their own parameter.
    kz::core::Model const model = kz::core::Model::create(boost::uuids::nil_uuid(), kz::core::ModelConstellation{},
                                                          kz::core::DefaultWorkQueueFactory{});
    kz::core::ModelElement const target =
        kz::core::ModelElement::metaClass()->createElement(model, boost::uuids::nil_uuid());
    Property const reference = sample().reference;
    // Two sides form a single pair, so one flag is enough. Setting it to true marks the sides as
    // different, which gives the Changed edit type and a changedCount of 1.
    auto const viewModel = TwoVordaParameterViewModelFactory().create(comparisonOf<2>(
        {row<2>({on(reference, Value(reference->getType(), kz::core::ValueItem(target))), on(sample().text, text(u"t"))},
                true)}));

    // A reference is shown as the uuid of its target, so the expected text is read from the
    // element itself.
    std::u16string const uuidText = kb::i18n::to_ustring(boost::uuids::to_string(target->getUuid()));
    EntryView const expected{{std::make_pair(std::u16string(u"reference"), uuidText),
                              std::make_pair(std::u16string(u"text"), std::u16string(u"t"))},
                             {EditType::Changed}};
    EXPECT_EQ(entriesOf(*viewModel), std::vector<EntryView>{expected});
    EXPECT_EQ(viewModel->changedCount, 1u);
}

TEST(RowFilter, NoShownRowGivesAnEmptyTable)
{
    auto const& p = sample();
    // The list holds no rows at all, then three rows hidden for different reasons: no side, only a
    // reference, and upper bound 2. The last one is flagged as different, so changedCount would
    // become 1 if hidden rows were counted.
    for (auto rows : {std::vector<ParameterComparisonItem<2>>{},
                      std::vector<ParameterComparisonItem<2>>{
                          row<2>({absent, absent}),
                          row<2>({on(p.reference, Value(p.reference->getType())), absent}),
                          row<2>({on(p.upperTwo, text(u"a")), on(p.upperTwo, text(u"b"))}, true)}}) {
        // The loop variable is a copy of the list element, which is const, so the rows can be
        // moved from here.
        auto const viewModel = TwoVordaParameterViewModelFactory().create(comparisonOf<2>(std::move(rows)));
        EXPECT_TRUE(viewModel->getParameterTable()->getEntries().empty());
        EXPECT_EQ(viewModel->firstOnlyCount + viewModel->secondOnlyCount + viewModel->changedCount, 0u);
    }
}

// The first call adds a text row present on both sides, and the second passes no rows. If filling
// appended instead of replacing, that first entry would still be there.
TEST(RowFilter, FillingReplacesEntriesAlreadyInTheTable)
{
    TwoParamViewModel viewModel;
    vorda::comparisons::viewmodel::fillParameterTable<2>(viewModel, {textRow<2>({true, true}, false)});
    vorda::comparisons::viewmodel::fillParameterTable<2>(viewModel, {});
    EXPECT_TRUE(viewModel.getParameterTable()->getEntries().empty());
}

} // namespace
