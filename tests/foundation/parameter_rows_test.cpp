/*
 * Checks the rows that collectParameterItems makes from the attributes of a class and one optional
 * element per side. The class determines which rows exist and in what order, and the elements only
 * fill their sides. A difference is flagged per pair of sides, and only where both are present.
 * The fixture parses a small set for each element and keeps it, and the last test takes the same
 * path through the requirement comparator.
 */
#include "foundation/set_fixtures.hpp"

#include "foundation/parameter_rows.hpp"
#include "requirements/requirement_parameter_comparators.hpp"

#include <vorda/datamodel/requirement_item.hpp>

#include <boost/type_erasure/any_cast.hpp>

#include <gtest/gtest.h>

#include <array>
#include <chrono>
#include <string>
#include <vector>

namespace vt = vorda::testing;
using vorda::comparisons::collectParameterItems;
using vorda::comparisons::ownAttributesOf;
using vorda::comparisons::ParameterComparisonItem;
using vorda::datamodel::RequirementItem;
using vorda::datamodel::RequirementSet;

namespace {

using Item = boost::optional<RequirementItem>;

// One requirement item per root item of a parsed set; the sets stay alive
// with the fixture.
class ParameterRows : public testing::Test {
protected:
    // Each call parses a set with this one item, so items on different sides come from different
    // models.
    RequirementItem add(vt::RequirementItemSpec spec)
    {
        vt::RequirementSetSpec set;
        set.rootItems.push_back(std::move(spec));
        parsed_.push_back(set_fixtures::parse(set));
        return *parsed_.back().set->getRootItems().begin();
    }

    // Number and key are the same for every item, so items made here differ in display text alone.
    static vt::RequirementItemSpec shown(std::string displayText)
    {
        vt::RequirementItemSpec spec = vt::item(1, "k");
        spec.displayText = std::move(displayText);
        return spec;
    }

    // Finds a row by the property name on any side that is present. A row with no side filled
    // carries no property and cannot be found this way. The result refers into `rows`, so the
    // vector has to outlive it.
    template <std::size_t N>
    static ParameterComparisonItem<N> const& rowOf(std::vector<ParameterComparisonItem<N>> const& rows,
                                                   std::u16string const& name)
    {
        for (auto const& row : rows)
            for (auto const& side : row.sides)
                if (side && side->first->getName() == name)
                    return row;
        throw std::logic_error("no row of that property");
    }

    std::vector<set_fixtures::ParsedSet<RequirementSet>> parsed_;
};

// Reads the expected names from the class description, so the tests follow the class when an
// attribute is added or moved.
std::vector<std::u16string> ownAttributeNames()
{
    std::vector<std::u16string> names;
    for (auto const& [index, property] : RequirementItem::metaClass()->getOwnedAttributes())
        names.push_back(property->getName());
    return names;
}

} // namespace

TEST_F(ParameterRows, AreTheClassesOwnAttributesInDeclarationOrder)
{
    // The superclass properties differ between the sides but are not compared.
    vt::RequirementItemSpec first = shown("same");
    // "owner" has different values on the two sides and "modifiedAt" is given on one only; were
    // either compared, a row would be flagged.
    first.extraAttributes = {{"owner", "anna"}, {"modifiedAt", "2021-03-04T10:22:33"}};
    vt::RequirementItemSpec second = shown("same");
    second.extraAttributes = {{"owner", "bert"}};

    auto const rows = collectParameterItems(ownAttributesOf<RequirementItem>(), std::array<Item, 2>{add(first), add(second)});

    std::vector<std::u16string> names;
    for (auto const& row : rows) {
        // Has to be fatal, because the next lines dereference both sides.
        ASSERT_TRUE(row.sides[0] && row.sides[1]);
        EXPECT_EQ(row.sides[0]->first, row.sides[1]->first);
        names.push_back(row.sides[0]->first->getName());
        EXPECT_FALSE(row.differs) << std::string(names.back().begin(), names.back().end());
    }
    // Vector equality checks the order as well as the names. The two counts after it make sure
    // that the expected list itself has the right scope.
    EXPECT_EQ(names, ownAttributeNames());
    EXPECT_EQ(std::count(names.begin(), names.end(), u"owner"), 0);
    EXPECT_EQ(std::count(names.begin(), names.end(), u"displayText"), 1);
}

TEST_F(ParameterRows, FlagTwoWayDifferencesOnlyWhereBothSidesArePresent)
{
    RequirementItem const a = add(shown("a"));
    auto const both = collectParameterItems(ownAttributesOf<RequirementItem>(), std::array<Item, 2>{a, add(shown("b"))});
    EXPECT_TRUE(rowOf(both, u"displayText").differs);
    EXPECT_FALSE(rowOf(both, u"number").differs);

    // An absent side still yields a row for each attribute, and absence does not count as a
    // difference.
    auto const oneSide = collectParameterItems(ownAttributesOf<RequirementItem>(), std::array<Item, 2>{boost::none, a});
    ASSERT_EQ(oneSide.size(), ownAttributeNames().size());
    for (auto const& row : oneSide) {
        EXPECT_FALSE(row.sides[0]);
        EXPECT_TRUE(row.sides[1]);
        EXPECT_FALSE(row.differs);
    }
}

TEST_F(ParameterRows, FlagThreeWayDifferencesPerSidePair)
{
    RequirementItem const a = add(shown("a"));
    // A second element with equal content: equal texts must not be flagged even though the
    // elements are distinct.
    RequirementItem const alsoA = add(shown("a"));
    RequirementItem const c = add(shown("c"));
    struct Case {
        std::array<Item, 3> sides;
        std::array<bool, 3> displayTextDiffers; // pairs (1, 0), (0, 2), (1, 2)
    };
    // In the first case pairs (1, 0) and (1, 2) lack side 1 and stay false, while (0, 2) compares
    // "a" with "c" and is true. In the third, side 0 alone holds "c", so both pairs with side 0
    // are true and (1, 2) is false.
    Case const cases[] = {
        {{a, boost::none, c}, {false, true, false}},
        {{a, alsoA, c}, {false, true, true}},
        {{c, a, alsoA}, {true, true, false}},
        {{a, alsoA, alsoA}, {false, false, false}},
    };
    for (Case const& c3 : cases) {
        auto const rows = collectParameterItems(ownAttributesOf<RequirementItem>(), c3.sides);
        EXPECT_EQ(rowOf(rows, u"displayText").differs, c3.displayTextDiffers);
        EXPECT_EQ(rowOf(rows, u"keyText").differs, (std::array<bool, 3>{false, false, false}));
    }
}

TEST_F(ParameterRows, AnEditWithoutElementsStillGivesEveryRow)
{
    vorda::comparisons::requirements::RequirementParameterComparator<3> comparator;
    // Holds no element on any side; the comparator must still accept it.
    comparisons::StatefulEdit<Item, 3> const empty;
    EXPECT_TRUE(comparator.isApplicable(empty));
    auto future = comparator.compare(empty);
    ASSERT_EQ(future.wait_for(std::chrono::seconds(0)), std::future_status::ready);
    auto const comparison = future.get();
    auto const& rows =
        boost::type_erasure::any_cast<vorda::comparisons::VordaParameterComparison<3> const&>(comparison).items;
    // With no element to ask, the row count can only come from the class.
    ASSERT_EQ(rows.size(), ownAttributeNames().size());
    for (auto const& row : rows) {
        EXPECT_FALSE(row.sides[0] || row.sides[1] || row.sides[2]);
        EXPECT_EQ(row.differs, (std::array<bool, 3>{false, false, false}));
    }
}
