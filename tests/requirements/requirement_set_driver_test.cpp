/*
 * Requirement sets described by specs are parsed in memory, handed to the comparator, and the
 * resulting edit graph is checked through summaries keyed by vertex label. A summary lists, per
 * side, presence, top-level state and position, followed by the modified flags: one for two sides,
 * one per pair for three. Edges are checked as parent and child labels with the codes of the sides
 * that hold them, 0 and 1 in a two-way graph and 2, 3 and 4 in a three-way graph. Most tests go
 * through the local compare helper; the others keep the parsed sets themselves to control which
 * handles the sides share and how long they live.
 */
#include "foundation/set_fixtures.hpp"

#include "foundation/parameter_comparison.hpp"
#include "requirements/requirement_matching.hpp"
#include "requirements/vordax_opc_comparator.hpp"

#include "vorda/comparisons/compare.hpp"
#include "vorda/comparisons/repeated_child_error.hpp"

#include <vorda/datamodel/requirement_item.hpp>

#include <boost/type_erasure/any_cast.hpp>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <string>

namespace vt = vorda::testing;
using set_fixtures::EdgeSummary;
using set_fixtures::parse;
using set_fixtures::ParsedSet;
using set_fixtures::VertexSummary;
using vorda::comparisons::requirements::vordaxOPCComparator;
using vorda::datamodel::RequirementSet;

namespace {

using Sides2 = VertexSummary<2>;
using Sides3 = VertexSummary<3>;
// Stands for the position on a side where the element is absent, which differs from position 0,
// the first child.
auto const none = boost::none;

// The fixed display text lets every test find the root vertex under the label "Set". Entries may
// be items or proxies to items, and their order gives the positions that the tests expect.
vt::RequirementSetSpec setOf(std::vector<vt::ItemEntry> rootItems)
{
    vt::RequirementSetSpec spec;
    spec.displayText = "Set";
    spec.rootItems = std::move(rootItems);
    return spec;
}

// An item shown as "<number> : " whose key is its number and "k<number>".
vt::RequirementItemSpec item(int number, std::vector<vt::ItemEntry> children = {})
{
    return vt::item(number, "k" + std::to_string(number), std::move(children));
}

// Takes the spec by value, so the caller gets an altered copy. The change text is not part of the
// key, so the changed item still matches its counterpart and is flagged as modified.
vt::RequirementItemSpec changed(vt::RequirementItemSpec spec, std::string changeText)
{
    spec.changeText = std::move(changeText);
    return spec;
}

// N has to be written at the call, since it cannot be deduced from a braced list. The parsed sets
// live in a local until the comparison is done and are dropped on return, so the tests read the
// graph after these handles have gone.
template <std::size_t N>
comparisons::NodeEditGraph<N> compare(std::array<vt::RequirementSetSpec, N> const& specs)
{
    auto const parsed = set_fixtures::parseAll(specs);
    return vordaxOPCComparator<N>().compareRequirementSets(set_fixtures::setsOf(parsed));
}

} // namespace

TEST(RequirementSetDriver, SetsWithoutItemsGiveTheRootAlone)
{
    auto const graph = compare<3>({setOf({}), setOf({}), setOf({})});
    ASSERT_EQ(boost::num_vertices(graph), 1u);
    EXPECT_EQ(boost::num_edges(graph), 0u);
    auto const root = *boost::vertices(graph).first;
    auto const& properties = graph[root];
    // The root is the one kind of vertex here that is top-level, on each side at position 0. The
    // last group belongs to the three pairs of sides, not to the sides.
    EXPECT_EQ(set_fixtures::summaries(graph).at(u"Set"),
              (Sides3{{true, true, true}, {true, true, true}, {0, 0, 0}, {false, false, false}}));
    for (auto const& node : properties.edit.sides)
        EXPECT_EQ(node->type, "kzc_RequirementSet_Node");
    // Calling get() on a future without shared state is not allowed, so validity is asserted first
    // and a failure ends the test at this point.
    ASSERT_TRUE(properties.parameters.valid());
    // The cast to a const reference avoids a copy and throws if another type is stored, so it also
    // checks that the rows are of the three-sided kind.
    auto const& rows = boost::type_erasure::any_cast<vorda::comparisons::VordaParameterComparison<3> const&>(
                           properties.parameters.get())
                           .items;
    // The expected count is taken from the metaclass, one row for each owned attribute, so the
    // test follows the data model when attributes are added.
    EXPECT_EQ(rows.size(), RequirementSet::metaClass()->getOwnedAttributes().size());
}

TEST(RequirementSetDriver, MatchesItemsByKeyAndMarksChangedOnes)
{
    // A different display text is neither part of the key nor a change: the item is matched and
    // stays unmodified. Its label below is "2 : ", from side 0, where the text is empty.
    vt::RequirementItemSpec shownOtherwise = item(2);
    shownOtherwise.displayText = "renamed";
    // The change stamp is outside the key too, but unlike the display text it does mark the
    // matched item as modified.
    vt::RequirementItemSpec stampChanged = item(3);
    stampChanged.changeStamp = 9;
    vt::RequirementItemSpec otherTime = item(5);
    otherTime.keyTime = "2021-03-04T10:22:33";

    auto const graph = compare<2>({
        setOf({item(1), item(2), item(3), changed(item(4), "old"), item(5)}),
        setOf({item(1), shownOtherwise, stampChanged, changed(item(4), "new"), otherTime}),
    });
    auto const vertices = set_fixtures::summaries(graph);
    // Children of the set root, so top-level nowhere; positions follow the root items.
    EXPECT_EQ(vertices.at(u"1 : "), (Sides2{{true, true}, {false, false}, {0, 0}, false}));
    EXPECT_EQ(vertices.at(u"2 : "), (Sides2{{true, true}, {false, false}, {1, 1}, false}));
    EXPECT_EQ(vertices.at(u"3 : "), (Sides2{{true, true}, {false, false}, {2, 2}, true}));
    EXPECT_EQ(vertices.at(u"4 : "), (Sides2{{true, true}, {false, false}, {3, 3}, true}));
    // Another keyTime is another key: one vertex per side.
    EXPECT_EQ(set_fixtures::labelCount(graph, u"5 : "), 2u);
    // One root, items 1 to 4 matched into one vertex each, and two vertices for item 5: 1 + 4 + 2
    // = 7.
    EXPECT_EQ(boost::num_vertices(graph), 7u);
}

TEST(RequirementSetDriver, ItemOfOneSideHangsUnderTheRootOnThatSideOnly)
{
    auto const graph = compare<2>({setOf({}), setOf({item(1)})});
    // The root exists on both sides, yet the edge carries code 1 alone, because the edge describes
    // where the child is listed and not where the parent exists.
    EXPECT_EQ(set_fixtures::summaries(graph).at(u"1 : "), (Sides2{{false, true}, {false, false}, {none, 0}, false}));
    EXPECT_EQ(set_fixtures::edges(graph), (EdgeSummary{{{u"Set", u"1 : "}, {1}}}));
}

// Each case compares the complete set of edges, so an edge too many fails as well. Vertices are
// compared for the listed labels alone, those whose positions the case is about.
TEST(RequirementSetDriver, RecordsTheHierarchyOfEverySide)
{
    struct Case {
        char const* name;
        std::array<vt::RequirementSetSpec, 2> sides;
        EdgeSummary edges;
        std::map<std::u16string, Sides2> vertices;
    };
    // In the first case item 9 is the first child of item 1 on side 0 and comes after item 8 under
    // item 2 on side 1, giving positions {0, 1} and one edge per parent. In the second, item 1
    // moves from position 1 to 0 because item 9 left the root list. In the third the edges are the
    // same on both sides and the swap shows in the positions alone. No move sets the modified
    // flag.
    Case const cases[] = {
        {"moved between parents",
         {setOf({item(1, {item(9)}), item(2)}), setOf({item(1), item(2, {item(8), item(9)})})},
         {{{u"Set", u"1 : "}, {0, 1}},
          {{u"Set", u"2 : "}, {0, 1}},
          {{u"1 : ", u"9 : "}, {0}},
          {{u"2 : ", u"8 : "}, {1}},
          {{u"2 : ", u"9 : "}, {1}}},
         {{u"9 : ", {{true, true}, {false, false}, {0, 1}, false}}}},
        {"from the top level into a parent",
         {setOf({item(9), item(1)}), setOf({item(1, {item(9)})})},
         {{{u"Set", u"1 : "}, {0, 1}}, {{u"Set", u"9 : "}, {0}}, {{u"1 : ", u"9 : "}, {1}}},
         {{u"9 : ", {{true, true}, {false, false}, {0, 0}, false}},
          {u"1 : ", {{true, true}, {false, false}, {1, 0}, false}}}},
        {"siblings swapped",
         {setOf({item(1, {item(7), item(8)})}), setOf({item(1, {item(8), item(7)})})},
         {{{u"Set", u"1 : "}, {0, 1}}, {{u"1 : ", u"7 : "}, {0, 1}}, {{u"1 : ", u"8 : "}, {0, 1}}},
         {{u"7 : ", {{true, true}, {false, false}, {0, 1}, false}},
          {u"8 : ", {{true, true}, {false, false}, {1, 0}, false}}}},
    };
    for (Case const& c : cases) {
        SCOPED_TRACE(c.name);
        auto const graph = compare<2>(c.sides);
        EXPECT_EQ(set_fixtures::edges(graph), c.edges);
        auto const vertices = set_fixtures::summaries(graph);
        for (auto const& [label, expected] : c.vertices)
            EXPECT_EQ(vertices.at(label), expected) << std::string(label.begin(), label.end());
    }
}

TEST(RequirementSetDriver, ThreeWayFlagsEveryPairOfPresentSides)
{
    // Pairs (1, 0), (0, 2), (1, 2).
    auto const graph = compare<3>({
        setOf({item(1), changed(item(2), "a"), changed(item(3), "a"), item(4)}),
        setOf({item(1), changed(item(2), "a"), changed(item(3), "b")}),
        setOf({item(1), changed(item(2), "c"), changed(item(3), "c"), changed(item(4), "d")}),
    });
    auto const vertices = set_fixtures::summaries(graph);
    EXPECT_EQ(vertices.at(u"1 : ").modified, (std::array<bool, 3>{false, false, false}));
    // The texts are a, a, c. Sides 0 and 1 agree, so the first flag is false, while both pairs
    // that include side 2 differ.
    EXPECT_EQ(vertices.at(u"2 : ").modified, (std::array<bool, 3>{false, true, true}));
    EXPECT_EQ(vertices.at(u"3 : ").modified, (std::array<bool, 3>{true, true, true}));
    // Side 1 lacks item 4, so the pairs (1, 0) and (1, 2) stay false: absence is not a
    // modification. Just the pair (0, 2) can be compared, and there one side has no change text
    // and the other has "d".
    EXPECT_EQ(vertices.at(u"4 : "), (Sides3{{true, false, true}, {false, false, false}, {3, none, 3}, {false, true, false}}));
}

TEST(RequirementSetDriver, SetComparedWithItselfHasNothingModified)
{
    // A single parse is used for all sides, so they share the very same objects. The set holds
    // five items at three levels, which with the root makes six vertices.
    ParsedSet<RequirementSet> const parsed = parse(setOf({item(1, {item(2), item(3, {item(4)})}), item(5)}));
    auto const graph = vordaxOPCComparator<3>().compareRequirementSets({parsed.set, parsed.set, parsed.set});
    ASSERT_EQ(boost::num_vertices(graph), 6u);
    for (auto const& [label, vertex] : set_fixtures::summaries(graph)) {
        EXPECT_EQ(vertex.present, (std::array<bool, 3>{true, true, true}));
        EXPECT_EQ(vertex.modified, (std::array<bool, 3>{false, false, false}));
    }
    // Codes 2, 3 and 4 are sides 0, 1 and 2 of a three-way graph, so each edge must exist on all
    // three.
    for (auto const& [edge, sides] : set_fixtures::edges(graph))
        EXPECT_EQ(sides, (std::vector<int>{2, 3, 4}));
}

TEST(RequirementSetDriver, ItemsOfOneSideSharingAKeyAllKeepAVertex)
{
    // Item 1 appears twice on side 0, the first time with a child. The later
    // one is matched with side 1; the earlier one keeps a vertex of its own,
    // and its child stays below it.
    auto const graph = compare<2>({
        setOf({changed(item(1, {item(2)}), "first"), changed(item(1), "second")}),
        setOf({changed(item(1), "second")}),
    });
    using Shape = std::pair<std::array<bool, 2>, std::array<boost::optional<int>, 2>>;
    // Two vertices share the label "1 : ", so a lookup by label cannot tell them apart. The shapes
    // are gathered from the graph itself, as presence and position for each such vertex.
    std::vector<Shape> shapes;
    for (auto const v : boost::make_iterator_range(boost::vertices(graph)))
        if (set_fixtures::labelOf(graph, v) == u"1 : ")
            shapes.emplace_back(std::array<bool, 2>{graph[v].edit.sides[0].has_value(), graph[v].edit.sides[1].has_value()},
                                graph[v].position);
    // The later item of side 0, at position 1, is paired with position 0 of side 1, which gives
    // {1, 0}. The earlier one stays at position 0 with nothing opposite. The order of the vertices
    // does not matter.
    EXPECT_THAT(shapes, testing::UnorderedElementsAre(Shape{{true, true}, {1, 0}}, Shape{{true, false}, {0, none}}));
    EXPECT_EQ(set_fixtures::edges(graph).at({u"1 : ", u"2 : "}), (std::vector<int>{0}));
    EXPECT_EQ(set_fixtures::summaries(graph).at(u"2 : "), (Sides2{{true, false}, {false, false}, {0, none}, false}));
}

TEST(RequirementSetDriver, InMemoryComparisonKeepsTheGivenSetsAlive)
{
    ParsedSet<RequirementSet> first = parse(setOf({item(1)}));
    ParsedSet<RequirementSet> second = parse(setOf({item(1), item(2)}));
    auto const result = vorda::comparisons::requirements::compareVordax(first.set, second.set);
    // The pointer form of any_cast yields null instead of throwing when the stored type is another
    // one, hence the assertion that follows. The pointer leads into the result and is good as long
    // as the result lives.
    auto const* kept = boost::any_cast<std::array<RequirementSet, 2>>(&result.keepAlive);
    ASSERT_NE(kept, nullptr);
    EXPECT_EQ((*kept)[0], first.set);
    EXPECT_EQ((*kept)[1], second.set);
    EXPECT_EQ(boost::num_vertices(result.graph), 3u);

    // The result holds its own set handles and nodes: the caller's handles
    // and models may go first.
    first = {};
    second = {};
    EXPECT_TRUE((*kept)[0] && (*kept)[1]);
    // Item 2 came from the second set alone. Reading its vertex after both parses have been
    // released shows that the graph does not lean on them.
    EXPECT_EQ(set_fixtures::summaries(result.graph).at(u"2 : ").present, (std::array<bool, 2>{false, true}));
}

// The key joins number, key text and key time with "::". The time is given in ISO form and appears
// in the key in Boost's text form, with the month as a name.
TEST(RequirementItemKey, UsesNumberKeyTextAndKeyTime)
{
    vt::RequirementItemSpec spec = vt::item(7, "abc");
    spec.keyTime = "2021-03-04T10:22:33";
    ParsedSet<RequirementSet> const parsed = parse(setOf({spec}));
    EXPECT_EQ(vorda::comparisons::requirements::requirementItemKey(*parsed.set->getRootItems().begin()),
              "7::abc::2021-Mar-04 10:22:33");
}

// The proxy points into another document that is not loaded here, so the item has no number or
// text of its own and is labelled "0 : ". It still takes position 1 in the root list, and nothing
// on side 1 matches it.
TEST(RequirementSetDriver, UnresolvedProxyStaysAnItemOfItsSide)
{
    auto const graph = compare<2>({setOf({item(1), vt::itemProxy("other.vordax#1")}), setOf({item(1)})});
    auto const vertices = set_fixtures::summaries(graph);
    EXPECT_EQ(vertices.at(u"1 : "), (Sides2{{true, true}, {false, false}, {0, 0}, false}));
    EXPECT_EQ(vertices.at(u"0 : "), (Sides2{{true, false}, {false, false}, {1, none}, false}));
}

TEST(RequirementSetDriver, AnItemTakesOnePlacePerSide)
{
    // Proxies can list an item a second time; the item must hold one place
    // on each side, or its siblings' positions would have a gap. Every
    // repetition is refused, whatever the other sides hold, with a
    // std::bad_alloc that names the side, the element and its list.
    vt::RequirementItemSpec child = item(2);
    // A known id lets the proxy below refer to this very item within the same document, so the
    // list names one object twice and not two equal ones.
    child.id = vt::testUuid(2);
    vt::ProxySpec const proxy = vt::itemProxy("#" + vt::testUuid(2));
    vt::RequirementSetSpec const twiceUnderOne = setOf({item(1, {child, proxy})});
    vt::CommentSpec comment = vt::comment("2021-03-05T08:00:00", "anna", "c");
    comment.id = vt::testUuid(3);
    vt::RequirementItemSpec withComment = item(3);
    withComment.comments = {comment};
    vt::RequirementItemSpec listingItTwice = item(4);
    // The comment is owned by item 3, and item 4 refers to it twice, so the repetition lies in a
    // list made of proxies alone.
    listingItTwice.comments = {vt::commentProxy("#" + vt::testUuid(3)), vt::commentProxy("#" + vt::testUuid(3))};

    using Repetition = vorda::comparisons::RepeatedChildError::Repetition;
    std::string const underOneParent =
        "the element \"2 : \" is listed more than once among the children of \"1 : \" on side ";
    struct Case {
        char const* name;
        // Each comparison is stored as a callable because it is run twice: once to inspect the
        // error's fields and once to check it as a std::bad_alloc.
        std::function<void()> compare;
        Repetition repetition;
        std::size_t side;
        std::string message;
    };
    // The cases vary the side, the number of sides and the kind of list. When both sides repeat
    // the item, side 0 is the one reported. A parent on the other sides that does not repeat the
    // child changes nothing in the outcome.
    Case const cases[] = {
        {"twice under one parent on both sides", [&] { compare<2>({twiceUnderOne, twiceUnderOne}); },
         Repetition::UnderOneParent, 0, underOneParent + "0"},
        {"twice under a parent of one side", [&] { compare<2>({twiceUnderOne, setOf({})}); },
         Repetition::UnderOneParent, 0, underOneParent + "0"},
        {"twice under a parent of side 1", [&] { compare<2>({setOf({item(1)}), twiceUnderOne}); },
         Repetition::UnderOneParent, 1, underOneParent + "1"},
        {"three-way, twice under a parent of one side", [&] { compare<3>({twiceUnderOne, setOf({}), setOf({})}); },
         Repetition::UnderOneParent, 0, underOneParent + "0"},
        {"three-way, twice under a parent of side 2", [&] { compare<3>({setOf({}), setOf({}), twiceUnderOne}); },
         Repetition::UnderOneParent, 2, underOneParent + "2"},
        {"three-way, with the parent on every side",
         [&] { compare<3>({twiceUnderOne, setOf({item(1)}), setOf({item(1)})}); }, Repetition::UnderOneParent, 0,
         underOneParent + "0"},
        {"twice among the root items", [&] { compare<2>({setOf({child, proxy}), setOf({})}); },
         Repetition::AmongTopLevel, 0,
         "the element \"2 : \" is listed more than once among the top-level elements on side 0"},
        {"a comment twice among an item's comments",
         [&] { compare<2>({setOf({item(4)}), setOf({withComment, listingItTwice})}); }, Repetition::InOwnersList, 1,
         "the element \"c\" is listed more than once among the comments of \"4 : \" on side 1"},
    };
    for (Case const& c : cases) {
        SCOPED_TRACE(c.name);
        try {
            c.compare();
            // Reached when the comparison returns normally. An exception of an unrelated type is
            // not caught below and fails the test by itself.
            ADD_FAILURE() << "no RepeatedChildError";
        } catch (vorda::comparisons::RepeatedChildError const& error) {
            EXPECT_EQ(error.repetition(), c.repetition);
            EXPECT_EQ(error.side(), c.side);
            EXPECT_EQ(error.what(), c.message);
        }
        // Code that handles std::bad_alloc must get the same message, so the error has to derive
        // from it and keep its text through that base.
        EXPECT_THAT(c.compare, testing::ThrowsMessage<std::bad_alloc>(testing::StrEq(c.message)));
    }

    // In two different lists of one side the item keeps one vertex, a child
    // of each parent there.
    auto const twoParents = compare<2>({setOf({item(1, {child}), item(5, {proxy})}), setOf({})});
    // The rule is one place per list, not per side: item 2 is listed by items 1 and 5 on side 0,
    // and both edges exist with code 0.
    EXPECT_EQ(set_fixtures::edges(twoParents).at({u"1 : ", u"2 : "}), (std::vector<int>{0}));
    EXPECT_EQ(set_fixtures::edges(twoParents).at({u"5 : ", u"2 : "}), (std::vector<int>{0}));
    // Here the proxy comes before the item it refers to, and the two lists are the root's and that
    // of item 1, so nothing is refused.
    EXPECT_NO_THROW(compare<2>({setOf({}), setOf({item(1, {proxy}), child})}));

    // Listed once, through a proxy to an item kept outside the set, the item
    // is an ordinary child.
    vt::RequirementSetSpec holder = setOf({child});
    // The model has two top-level sets. The first reaches item 2 through a proxy, and the second
    // is where item 2 is really kept.
    std::string const once = vt::wrapInModel(vt::toElementXml(setOf({item(1, {proxy})})) + vt::toElementXml(holder));
    // The text is parsed once per side, so each side has its own objects and the match rests on
    // keys, not on shared handles.
    std::array<ParsedSet<RequirementSet>, 2> const parsed{set_fixtures::parseSetAmongOthers<RequirementSet>(once),
                                                          set_fixtures::parseSetAmongOthers<RequirementSet>(once)};
    auto const graph = vordaxOPCComparator<2>().compareRequirementSets(set_fixtures::setsOf(parsed));
    EXPECT_EQ(set_fixtures::edges(graph).at({u"1 : ", u"2 : "}), (std::vector<int>{0, 1}));
    EXPECT_THAT(set_fixtures::differencesFromItself(graph), testing::IsEmpty());
}

TEST(RequirementSetDriver, SetWithTwinsComparedWithItselfShowsNoDifference)
{
    ParsedSet<RequirementSet> const one = parse(set_fixtures::requirementSetWithTwins());
    ParsedSet<RequirementSet> const other = parse(set_fixtures::requirementSetWithTwins());
    // A generic lambda, because the graphs of two and of three sides are different types. The
    // expected sum comes to 16 vertices for either.
    auto const expectNoDifference = [](auto const& graph) {
        EXPECT_THAT(set_fixtures::differencesFromItself(graph), testing::IsEmpty());
        // Every element keeps a vertex: the set, 6 items, and 2 comments, 2
        // attribute items and 2 registries, each pair with its grouping root.
        EXPECT_EQ(boost::num_vertices(graph), 1u + 6u + 3u + 3u + 3u);
    };
    {
        SCOPED_TRACE("in memory, one handle on both sides");
        expectNoDifference(vordaxOPCComparator<2>().compareRequirementSets({one.set, one.set}));
    }
    {
        SCOPED_TRACE("in memory, one handle on every side");
        expectNoDifference(vordaxOPCComparator<3>().compareRequirementSets({one.set, one.set, one.set}));
    }
    {
        SCOPED_TRACE("two parses");
        expectNoDifference(vordaxOPCComparator<2>().compareRequirementSets({one.set, other.set}));
    }
    {
        SCOPED_TRACE("three-way, one parse given twice");
        // Sides 0 and 2 share their objects while side 1 has equal ones from another parse, so
        // shared and separate objects meet in one comparison.
        expectNoDifference(vordaxOPCComparator<3>().compareRequirementSets({one.set, other.set, one.set}));
    }
    {
        SCOPED_TRACE("exported in-memory entry point");
        expectNoDifference(vorda::comparisons::requirements::compareVordax(one.set, other.set).graph);
    }
}
