/*
 * Checks NullOPCComparator for two and for three sides, running each typed test once per side
 * count. The parts it hands over have a content source that throws, so the tests also show that
 * isApplicable and compare do their work without opening a part.
 */
#include "sets/null_opc_comparator.hpp"

#include <kb/i18n.hpp>
#include <opc/model/Part.hpp>

#include <gtest/gtest.h>

#include <stdexcept>
#include <vector>

namespace {

using vorda::comparisons::common::NullOPCComparator;

opc::model::Part partNamed(std::u16string name)
{
    return opc::model::Part(opc::model::PartName(std::move(name)), "application/xml",
                            []() -> opc::InputStreamPtr { throw std::logic_error("the part must not be read"); });
}

template <class T>
class NullOPCComparatorTest : public ::testing::Test {};

using SideCounts = ::testing::Types<std::integral_constant<std::size_t, 2>, std::integral_constant<std::size_t, 3>>;
TYPED_TEST_SUITE(NullOPCComparatorTest, SideCounts);

TYPED_TEST(NullOPCComparatorTest, TakesEveryPartButTheDataPart)
{
    NullOPCComparator<TypeParam::value> comparator;
    EXPECT_FALSE(comparator.isApplicable(partNamed(u"/vordastore/data.xml")));
    // Only the exact spelling /vordastore/data.xml is refused: a change of case or an added suffix
    // is enough for the comparator to take the part.
    for (std::u16string const name : {u"/VORDASTORE/DATA.XML", u"/vordastore/Data.xml", u"/_rels/.rels",
                                      u"/vordastore/data.xml.bak"})
        EXPECT_TRUE(comparator.isApplicable(partNamed(name))) << kb::i18n::to_string(name);
}

TYPED_TEST(NullOPCComparatorTest, NameIsTheSameForBothSideCounts)
{
    NullOPCComparator<TypeParam::value> comparator;
    EXPECT_EQ(comparator.getName(), "vordaNullComparator");
}

TYPED_TEST(NullOPCComparatorTest, ComparesToAnEmptyResultWithoutReadingParts)
{
    constexpr std::size_t N = TypeParam::value;
    NullOPCComparator<N> comparator;
    std::vector<opc::model::Part> const parts{partNamed(u"/a.xml"), partNamed(u"/b.xml")};
    std::vector<opc::model::Part> const none;
    std::array<comparisons::opc::PartRange, N> ranges;
    // With three sides, sides 0 and 2 get both parts and side 1 gets none, so the result has to
    // stay empty although the sides differ.
    for (std::size_t side = 0; side < N; ++side)
        ranges[side] = side % 2 == 0 ? comparisons::opc::PartRange(parts) : comparisons::opc::PartRange(none);

    comparisons::ComparisonGraph<N> const result = comparator.compare(ranges);
    EXPECT_EQ(boost::num_vertices(result.graph), 0u);
    EXPECT_EQ(boost::num_edges(result.graph), 0u);
    EXPECT_TRUE(result.keepAlive.empty());
}

} // namespace
