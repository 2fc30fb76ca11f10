/*
 * Checks how a side code picks a slot in a two-sided or three-sided value. Codes 0 and 1 address
 * two-sided values, and codes 2, 3 and 4 address slots 0, 1 and 2 of three-sided ones. A template
 * runs the same read and write checks for both sizes, and the death tests apply codes to values of
 * the wrong size.
 */
#include "comparisons/core/utilities/side.hpp"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

using comparisons::Side;
using comparisons::StatefulEdit;

namespace {

template <std::size_t N>
std::vector<int> codesOf(std::array<Side, N> const& sides)
{
    std::vector<int> result;
    for (Side const side : sides)
        result.push_back(side.code());
    return result;
}

// Each side of allSides<N> selects its own index, for reading and writing, on
// an array and on the sides of an edit, and touches no other slot.
template <std::size_t N>
void expectSidesSelectTheirIndex()
{
    for (std::size_t index = 0; index < N; ++index) {
        Side const side = comparisons::allSides<N>[index];
        std::array<int, N> values{};
        StatefulEdit<int, N> edit{};
        // Different numbers, both non-zero, keep a write through the array overload apart from one
        // through the edit overload and from untouched slots.
        side(values) = 7;
        side(edit) = 9;
        for (std::size_t other = 0; other < N; ++other) {
            EXPECT_EQ(values[other], other == index ? 7 : 0) << "code " << side.code();
            EXPECT_EQ(edit.sides[other], other == index ? 9 : 0) << "code " << side.code();
        }
        auto const& constValues = values;
        auto const& constEdit = edit;
        // Addresses are compared because equal values would also pass if the const overloads
        // returned copies.
        EXPECT_EQ(&side(constValues), &values[index]);
        EXPECT_EQ(&side(constEdit), &edit.sides[index]);
    }
}

} // namespace

TEST(Side, ListsHoldTheCodesInSideOrder)
{
    EXPECT_EQ(codesOf(comparisons::twoWaySides), (std::vector<int>{0, 1}));
    EXPECT_EQ(codesOf(comparisons::threeWaySides), (std::vector<int>{2, 3, 4}));
    // Checked while compiling, so the list and the comparison must both stay usable in constant
    // expressions.
    static_assert(comparisons::allSides<3>[2] == Side(4));
}

TEST(Side, SelectsTheIndexOfItsPlaceInTheList)
{
    expectSidesSelectTheirIndex<2>();
    expectSidesSelectTheirIndex<3>();
}

TEST(SideDeathTest, ThreeWayCodeOnTwoWayValueTerminates)
{
    std::array<int, 2> values{};
    for (Side::Code const code : {2, 4, 65535}) {
        // The adjacent literals join into one pattern, so message, path, number and signature must
        // appear in this order in the error output. Each statement dies in a child process, which
        // lets the loop go on to the next code.
        EXPECT_DEATH(Side{code}(values),
                     "Cannot apply a ThreeWaySide to `TwoWayProduct` p\\."
                     ".*comparisons/core/utilities/side"
                     ".*106"
                     ".*comparisons::Side::operator\\(\\).*std::array.*X = int")
            << "code " << code;
    }
}

TEST(SideDeathTest, TwoWayCodeOnThreeWayValueTerminates)
{
    StatefulEdit<std::string, 3> edit{};
    // 0 and 1 are the two-way codes, and 5 lies just past the last three-way code, 4.
    for (Side::Code const code : {0, 1, 5}) {
        EXPECT_DEATH(Side{code}(edit),
                     "Cannot apply `base`, `mine` or `theirs` to `Product`"
                     ".*comparisons/core/utilities/side"
                     ".*120"
                     ".*comparisons::Side::operator\\(\\).*StatefulEdit.*N = 3")
            << "code " << code;
    }
}
