// The sub-comparator runs of the set drivers: where the subgraphs of the
// element families hang in a whole comparison, and in which order.

#include "element_fixtures.hpp"

#include "vorda/comparisons/compare.hpp"

#include <gtest/gtest.h>

#include <array>
#include <map>
#include <string>
#include <vector>

using namespace element_fixtures;
using set_fixtures::EdgeSummary;
using set_fixtures::VertexSummary;

namespace {

auto const none = boost::none;
using Positions2 = std::array<boost::optional<int>, 2>;

// One entry per family with fixed texts: each family root gets exactly one child, and two sets
// built from the same spec have equal annotations.
template <class T>
void annotate(T& owner)
{
    owner.comments.push_back(vt::comment("2021-03-05T08:00:00", "anna", "a comment"));
    owner.keywords = {"keyword"};
    owner.attributeItems.push_back(vt::stringAttribute("ASIL", "D"));
}

// Per child label, its positions below the vertex labelled parent.
template <std::size_t N>
std::map<std::u16string, std::array<boost::optional<int>, N>> childPositions(comparisons::NodeEditGraph<N> const& graph,
                                                                              std::u16string const& parent)
{
    // Positions are stored per side, with none for a side that lacks the child. The map is ordered
    // by label, not by position, so the order of the children is checked through the position
    // values alone.
    std::map<std::u16string, std::array<boost::optional<int>, N>> positions;
    auto const vertex = vertexLabelled(graph, parent);
    for (auto const edge : boost::make_iterator_range(boost::out_edges(vertex, graph))) {
        auto const child = boost::target(edge, graph);
        positions[set_fixtures::labelOf(graph, child)] = graph[child].position;
    }
    return positions;
}

// Expected places of the three annotation families when the given number of children come before
// them. With 2 children, Comments is at {2, 2}, Keywords at {3, 3} and Attribute Items at {4, 4};
// with onSecondSide false, Comments is at {2, none}.
std::map<std::u16string, Positions2> annotationsAfter(int children, bool onSecondSide = true)
{
    auto const at = [&](int offset) {
        // The explicit optional is needed because a plain int and boost::none have no common type
        // for the conditional operator.
        return Positions2{children + offset, onSecondSide ? boost::optional<int>(children + offset) : none};
    };
    return {{u"Comments", at(0)}, {u"Keywords", at(1)}, {u"Attribute Items", at(2)}};
}

} // namespace

TEST(SubgraphRuns, BelowAnItemChildItemsComeFirstThenCommentsKeywordsAttributeItems)
{
    vt::RequirementItemSpec parent = vt::item(1, "k1", {vt::item(2, "k2"), vt::item(3, "k3")});
    annotate(parent);
    vt::RequirementSetSpec set;
    set.displayText = "Set";
    set.rootItems = {parent};
    // The same spec is parsed twice, so the sides are equal in content but come from separate
    // parses, and the comparison has to pair their elements without shared handles.
    auto const first = set_fixtures::parse(set);
    auto const second = set_fixtures::parse(set);

    auto const graph = vorda::comparisons::requirements::compareVordax(first.set, second.set).graph;

    // The two child items fill positions 0 and 1, so the annotations start at 2.
    auto expected = annotationsAfter(2);
    expected[u"2 : "] = {0, 0};
    expected[u"3 : "] = {1, 1};
    EXPECT_EQ(childPositions(graph, u"1 : "), expected);
    EXPECT_EQ(childPositions(graph, u"Comments"), (std::map<std::u16string, Positions2>{{u"a comment", {0, 0}}}));
    EXPECT_EQ(childPositions(graph, u"Keywords"), (std::map<std::u16string, Positions2>{{u"keyword", {0, 0}}}));
    EXPECT_EQ(childPositions(graph, u"Attribute Items"), (std::map<std::u16string, Positions2>{{u"ASIL", {0, 0}}}));
    // The child items carry no annotations, so nothing hangs below them.
    EXPECT_TRUE(childPositions(graph, u"2 : ").empty());
}

TEST(SubgraphRuns, BelowALinkSourceAndDestinationComeFirst)
{
    vt::LinkSpec link = vt::link(1, 7, "k");
    link.source.displayText = "a";
    link.dest.targetSet = "x";
    annotate(link);
    vt::LinkSetSpec set;
    set.displayText = "Links";
    set.links = {link};
    // The second set keeps the root's display text but loses its link. The roots still pair up,
    // while the link and all that hangs below it exist on side 0 alone.
    vt::LinkSetSpec without = set;
    without.links.clear();
    auto const first = set_fixtures::parse(set);
    auto const second = set_fixtures::parse(without);

    auto const graph = vorda::comparisons::links::compareKelvx(first.set, second.set).graph;

    // Source and destination come first, as child items do below an item, so the offset is again
    // 2. Every second position is none because that side has no link.
    auto expected = annotationsAfter(2, false);
    expected[u"Source : a"] = {0, none};
    expected[u"Destination :  : x : "] = {1, none};
    EXPECT_EQ(childPositions(graph, u"7 : a :  : x:"), expected);
    // The link exists on side 0 only, and so do its ends.
    EXPECT_EQ(set_fixtures::summaries(graph).at(u"Source : a"),
              (VertexSummary<2>{{true, false}, {false, false}, {0, none}, false}));
    // The edge lists the sides it exists on, here just side 0, in line with the vertex below it.
    EXPECT_EQ(set_fixtures::edges(graph).at({u"7 : a :  : x:", u"Source : a"}), (std::vector<int>{0}));
}

TEST(SubgraphRuns, RegistriesComeFirstBelowTheSetRoot)
{
    vt::RequirementSetSpec set;
    set.displayText = "Set";
    set.rootItems = {vt::item(1, "k1"), vt::item(2, "k2")};
    set.attributeRegistry = {vt::registry("R", 1)};
    vt::RequirementSetSpec changed = set;
    changed.attributeRegistry = {vt::registry("R", 2)};
    // Sides 0 and 1 are equal and side 2 has the changed registry field, so a two-against-one
    // difference is tested.
    std::array<set_fixtures::ParsedSet<dm::RequirementSet>, 3> const parsed = {
        set_fixtures::parse(set), set_fixtures::parse(set), set_fixtures::parse(changed)};

    using vorda::comparisons::requirements::compareVordax;
    auto const graph = compareVordax(parsed[0].set, parsed[1].set, parsed[2].set).graph;

    using Positions3 = std::array<boost::optional<int>, 3>;
    // The registries root takes position 0 and moves the two root items to 1 and 2, although the
    // spec sets the items first.
    EXPECT_EQ(childPositions(graph, u"Set"), (std::map<std::u16string, Positions3>{
                                                 {u"Attribute Registries", {0, 0, 0}},
                                                 {u"1 : ", {1, 1, 1}},
                                                 {u"2 : ", {2, 2, 2}}}));
    auto const vertices = set_fixtures::summaries(graph);
    // The family root stays unmodified although its child changed: a change is reported at the
    // registry itself and is not passed upwards.
    EXPECT_EQ(vertices.at(u"Attribute Registries").modified, (comparisons::ModifiedState<3>{}));
    // Of the three pairs of sides, one agrees (0 and 1) and two differ (those with side 2), which
    // matches one clear flag and two set ones.
    EXPECT_EQ(vertices.at(u"R").modified, (comparisons::ModifiedState<3>{false, true, true}));
    EXPECT_EQ(childPositions(graph, u"Attribute Registries"),
              (std::map<std::u16string, Positions3>{{u"R", {0, 0, 0}}}));
}

TEST(SubgraphRuns, SetsWithoutItemsOrRegistriesGiveTheRootAlone)
{
    // With no links and no registry, no "Attribute Registries" vertex is made either: a family
    // root appears only when it has entries. The count of 1 also shows that the two set roots
    // share one vertex.
    vt::LinkSetSpec set;
    set.displayText = "Links";
    auto const first = set_fixtures::parse(set);
    auto const second = set_fixtures::parse(set);
    EXPECT_EQ(boost::num_vertices(vorda::comparisons::links::compareKelvx(first.set, second.set).graph), 1u);
}
