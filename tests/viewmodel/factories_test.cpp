#include "parameter_rows.hpp"

#include "viewmodel/three_vorda_parameter_view_model_factory.hpp"
#include "viewmodel/two_vorda_parameter_view_model_factory.hpp"

#include "vorda/comparisons/viewmodel.hpp"

#include <boost/type_erasure/exception.hpp>

#include <gtest/gtest.h>

#include <string>

namespace {

using namespace viewmodel_test;
using ::comparisons::TypeErasedComparison;
using vorda::comparisons::ThreeVordaParameterViewModelFactory;
using vorda::comparisons::TwoVordaParameterViewModelFactory;

// A comparison of another kind, with any type string.
struct ForeignComparison {
    std::string type;
    std::string const& get_type() const { return type; }
};

class TypeStrings : public testing::TestWithParam<std::string> {};

TEST_P(TypeStrings, OnlyTheExactStringIsHandled)
{
    TypeErasedComparison const comparison(ForeignComparison{GetParam()});
    bool const expected = GetParam() == "vorda_parameter_comparison";
    EXPECT_EQ(TwoVordaParameterViewModelFactory().canHandle(comparison), expected);
    EXPECT_EQ(ThreeVordaParameterViewModelFactory().canHandle(comparison), expected);
}

INSTANTIATE_TEST_SUITE_P(ExactAndNearMisses, TypeStrings,
                         testing::Values(std::string("vorda_parameter_comparison"),
                                         std::string("vorda_parameter_comparison2"),
                                         std::string("vorda_parameter_compariso"),
                                         std::string("vorda_parameter_comparisoN"),
                                         std::string("vorda_parameter_comparison\0", 27), std::string()));

TEST(Factories, HandleBothSideCountsButCreateOnlyTheirOwn)
{
    TypeErasedComparison const twoWay = comparisonOf<2>({textRow<2>({true, true}, false)});
    TypeErasedComparison const threeWay = comparisonOf<3>({textRow<3>({true, true, true}, {})});
    TypeErasedComparison const foreign(ForeignComparison{"vorda_parameter_comparison"});
    TwoVordaParameterViewModelFactory two;
    ThreeVordaParameterViewModelFactory three;

    for (TypeErasedComparison const* comparison : {&twoWay, &threeWay}) {
        EXPECT_TRUE(two.canHandle(*comparison));
        EXPECT_TRUE(three.canHandle(*comparison));
    }
    EXPECT_THROW(two.create(threeWay), boost::type_erasure::bad_any_cast);
    EXPECT_THROW(three.create(twoWay), boost::type_erasure::bad_any_cast);
    EXPECT_THROW(two.create(foreign), boost::type_erasure::bad_any_cast);
    EXPECT_THROW(three.create(foreign), boost::type_erasure::bad_any_cast);
}

TEST(FactoryLists, HoldOneFactoryOfEachKind)
{
    auto const twoWay = vorda::comparisons::viewmodel::getViewModelFactoriesTwoWay();
    auto const threeWay = vorda::comparisons::viewmodel::getViewModelFactoriesThreeWay();
    ASSERT_EQ(twoWay.size(), 1u);
    ASSERT_EQ(threeWay.size(), 1u);
    EXPECT_NE(dynamic_cast<TwoVordaParameterViewModelFactory*>(twoWay[0].get()), nullptr);
    EXPECT_NE(dynamic_cast<ThreeVordaParameterViewModelFactory*>(threeWay[0].get()), nullptr);
}

} // namespace
