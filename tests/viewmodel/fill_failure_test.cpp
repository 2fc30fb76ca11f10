#include "parameter_rows.hpp"
#include "serializer_guard.hpp"

#include "viewmodel/parameter_table_filling.hpp"
#include "viewmodel/three_vorda_parameter_view_model_factory.hpp"
#include "viewmodel/two_vorda_parameter_view_model_factory.hpp"

#include "comparisons/viewmodel/parameter/kzcore/parameter_table.hpp"
#include "comparisons/viewmodel/unfiltered_param_view_model.hpp"

#include <kz/core/model.hpp>

#include <gtest/gtest.h>

#include <stdexcept>
#include <vector>

namespace {

using namespace viewmodel_test;
using kz::core::meta::PrimitiveType;

class FailingSerializer : public kz::core::meta::PropertySerializer {
public:
    std::u16string serialize(Value const&) const override { throw std::runtime_error("serializer failed"); }
};

// A value whose text cannot be made, while the serializer is registered.
class FailingValue : public testing::Test {
protected:
    static PrimitiveType const& failingType()
    {
        static PrimitiveType const type =
            PrimitiveType::create(u"viewmodel_test.Failing", kz::core::meta::PrimitiveKind::String);
        return type;
    }

    Value const failing{failingType(), kz::core::ValueItem(std::u16string(u"x"))};
    SerializerGuard const guard{failingType(), std::make_shared<FailingSerializer>()};
};

TEST_F(FailingValue, PropagatesOutOfCreate)
{
    EXPECT_THROW(vorda::comparisons::TwoVordaParameterViewModelFactory().create(comparisonOf<2>(
                     {textRow<2>({true, true}, false), row<2>({absent, on(sample().text, failing)})})),
                 std::runtime_error);
    EXPECT_THROW(vorda::comparisons::ThreeVordaParameterViewModelFactory().create(
                     comparisonOf<3>({row<3>({on(sample().text, failing), absent, absent})})),
                 std::runtime_error);
}

TEST_F(FailingValue, LeavesTheTableAndModelAsTheyWere)
{
    ::comparisons::viewmodel::UnfilteredParamViewModel viewModel;
    vorda::comparisons::viewmodel::fillParameterTable<2>(viewModel, {textRow<2>({true, false}, false, u"kept")});
    std::vector<EntryView> const before = entriesOf(viewModel);
    std::size_t const elementsBefore = viewModel.getModel()->getElementCount();

    EXPECT_THROW(vorda::comparisons::viewmodel::fillParameterTable<2>(
                     viewModel, {textRow<2>({true, true}, true), row<2>({on(sample().text, failing), absent})}),
                 std::runtime_error);

    EXPECT_EQ(entriesOf(viewModel), before);
    EXPECT_EQ(viewModel.getModel()->getElementCount(), elementsBefore);
}

} // namespace
