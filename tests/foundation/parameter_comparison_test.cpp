/*
 * Checks that makeParameterComparison takes over a list of rows and returns it as a type-erased
 * comparison in a future that is already ready. The value inside keeps its side count in its type,
 * although two-way and three-way comparisons report the same type string.
 */
#include "foundation/parameter_comparison.hpp"

#include <boost/type_erasure/any_cast.hpp>
#include <boost/type_erasure/exception.hpp>

#include <gtest/gtest.h>

#include <chrono>
#include <future>

using comparisons::TypeErasedComparison;
using vorda::comparisons::makeParameterComparison;
using vorda::comparisons::ParameterComparisonItem;
using vorda::comparisons::VordaParameterComparison;

TEST(ParameterComparison, WrapsTheRowsIntoAReadyFuture)
{
    std::vector<ParameterComparisonItem<2>> rows(2);
    rows[1].differs = true;
    std::future<TypeErasedComparison> future = makeParameterComparison<2>(std::move(rows));

    // The rows are moved into the comparison, not copied.
    EXPECT_TRUE(rows.empty());
    ASSERT_TRUE(future.valid());
    // A zero wait returns at once; a deferred future would report deferred instead of ready.
    EXPECT_EQ(future.wait_for(std::chrono::seconds(0)), std::future_status::ready);
    TypeErasedComparison const comparison = future.get();
    EXPECT_EQ(comparison.get_type(), "vorda_parameter_comparison");
    // The reference points into `comparison`, which must outlive it.
    auto const& value = boost::type_erasure::any_cast<VordaParameterComparison<2> const&>(comparison);
    ASSERT_EQ(value.items.size(), 2u);
    EXPECT_FALSE(value.items[0].differs);
    EXPECT_TRUE(value.items[1].differs);
}

TEST(ParameterComparison, EmptyRowsStillNameTheirKind)
{
    TypeErasedComparison const comparison = makeParameterComparison<3>({}).get();
    auto const& value = boost::type_erasure::any_cast<VordaParameterComparison<3> const&>(comparison);
    EXPECT_TRUE(value.items.empty());
    EXPECT_EQ(value.get_type(), "vorda_parameter_comparison");
}

TEST(ParameterComparison, BothSideCountsShareOneTypeStringButNotTheirType)
{
    // Compares addresses: both instantiations return a reference to one shared string object.
    EXPECT_EQ(&VordaParameterComparison<2>{}.get_type(), &VordaParameterComparison<3>{}.get_type());

    TypeErasedComparison const twoWay = makeParameterComparison<2>({}).get();
    TypeErasedComparison const threeWay = makeParameterComparison<3>({}).get();
    // The cast needs the exact type, so a caller must know the side count beforehand; the type
    // string cannot tell it.
    EXPECT_THROW(boost::type_erasure::any_cast<VordaParameterComparison<3> const&>(twoWay),
                 boost::type_erasure::bad_any_cast);
    EXPECT_THROW(boost::type_erasure::any_cast<VordaParameterComparison<2> const&>(threeWay),
                 boost::type_erasure::bad_any_cast);
}
