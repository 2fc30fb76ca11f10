/*
 * Small graphs are built by hand and merged under a vertex of a main graph, and the tests then
 * read back positions, top-level flags and edges. mergeSubgraph places the new vertices after the
 * target's present children, while mergeRootSubgraph places them first and shifts those children
 * up, counting separately on each side. A top-level vertex of the subgraph becomes a child on the
 * sides where both it and the target exist. Vertices that came from a subgraph are looked up by
 * name afterwards, while those added to the main graph directly are reached through the
 * descriptors kept from before the merge.
 */
#include "sets/subgraph_merge.hpp"

#include "comparisons/core/utilities/side.hpp"
#include "comparisons/graph/relate.hpp"

#include <boost/graph/adjacency_list.hpp>
#include <boost/optional/optional_io.hpp>
#include <boost/range/iterator_range.hpp>

#include <gtest/gtest.h>

#include <future>
#include <map>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

using comparisons::NodeEditGraph;
using comparisons::Side;
using vorda::comparisons::common::mergeRootSubgraph;
using vorda::comparisons::common::mergeSubgraph;
using vorda::comparisons::common::NodeVertex;

namespace {

using Position = boost::optional<int>;
Position const none = boost::none;

// A vertex to add: its name (the display of its nodes), the sides it holds,
// and per side whether it is top-level and its position.
template <std::size_t N>
struct VertexSpec {
    // The arrays are indexed by side, and the name is used on each side that is present. The
    // fields are filled by position in braces, so their order matters to every caller.
    std::u16string name;
    std::array<bool, N> present;
    std::array<bool, N> topLevel;
    std::array<Position, N> position;
};

// A side that is not present keeps an empty node. Top-level flags and positions are copied as
// given, without a check against the presence flags, so a spec has to be consistent in itself. The
// returned descriptor stays usable while more vertices are added.
template <std::size_t N>
NodeVertex<N> addVertex(NodeEditGraph<N>& graph, VertexSpec<N> const& spec)
{
    auto const vertex = boost::add_vertex(graph);
    auto& properties = graph[vertex];
    for (std::size_t i = 0; i < N; ++i)
        if (spec.present[i])
            properties.edit.sides[i] = comparisons::Node{"test_Node", spec.name, {}};
    properties.topLevel = spec.topLevel;
    properties.position = spec.position;
    return vertex;
}

// The codes depend on the number of sides: 0 and 1 in a two-way graph, and 2, 3 and 4 for sides 0,
// 1 and 2 in a three-way graph.
template <std::size_t N>
void relate(NodeEditGraph<N>& graph, NodeVertex<N> parent, NodeVertex<N> child, std::vector<int> const& codes)
{
    for (int const code : codes)
        comparisons::relateOnSide(graph, parent, child, Side(static_cast<Side::Code>(code)));
}

// Takes the name from the first side that has a node, which is enough because addVertex gives all
// sides the same name. A vertex without nodes is called "?".
template <std::size_t N>
std::u16string nameOf(NodeEditGraph<N> const& graph, NodeVertex<N> vertex)
{
    for (auto const& side : graph[vertex].edit.sides)
        if (side)
            return side->display;
    return u"?";
}

// Returns the first match in vertex order, so of several vertices with one name the earliest is
// found. A missing name is recorded with ADD_FAILURE, since the fatal assertions of GoogleTest can
// be used in void functions alone, and the null return merely completes the function.
template <std::size_t N>
NodeVertex<N> find(NodeEditGraph<N> const& graph, std::u16string const& name)
{
    for (auto const vertex : boost::make_iterator_range(boost::vertices(graph)))
        if (nameOf(graph, vertex) == name)
            return vertex;
    ADD_FAILURE() << "no vertex named " << std::string(name.begin(), name.end());
    return nullptr;
}

// Per child name, the side codes of its edge from parent.
template <std::size_t N>
std::map<std::u16string, std::vector<int>> childrenOf(NodeEditGraph<N> const& graph, NodeVertex<N> parent)
{
    // The map sorts by name, so it says nothing about the order of siblings; that is checked
    // through the positions. Children with the same name would share one entry.
    std::map<std::u16string, std::vector<int>> children;
    for (auto const edge : boost::make_iterator_range(boost::out_edges(parent, graph)))
        for (Side const side : graph[edge].sides)
            children[nameOf(graph, boost::target(edge, graph))].push_back(side.code());
    return children;
}

using Children = std::map<std::u16string, std::vector<int>>;

// A small type to put into a TypeErasedComparison. The string is static because get_type returns a
// reference that has to outlive the call.
struct ProbeComparison {
    std::string const& get_type() const
    {
        static std::string const type = "probe";
        return type;
    }
};

// The subgraph of the worked example: a grouping root R, top-level at 0 on
// both sides, over two elements.
NodeEditGraph<2> groupedSubgraph()
{
    // Positions count within a parent: e1 and e2 are at 0 and 1 under R on side 0, and e2 has none
    // on side 1, where it is absent.
    NodeEditGraph<2> sub;
    auto const root = addVertex<2>(sub, {u"R", {true, true}, {true, true}, {0, 0}});
    auto const first = addVertex<2>(sub, {u"e1", {true, true}, {false, false}, {0, 0}});
    auto const second = addVertex<2>(sub, {u"e2", {true, false}, {false, false}, {1, none}});
    relate(sub, root, first, {0, 1});
    relate(sub, root, second, {0});
    return sub;
}

} // namespace

TEST(MergeRootSubgraph, PutsTheSubgraphBeforeTheRootsChildren)
{
    NodeEditGraph<2> main;
    auto const root = addVertex<2>(main, {u"r", {true, true}, {true, true}, {0, 0}});
    auto const a = addVertex<2>(main, {u"A", {true, true}, {false, false}, {0, 0}});
    auto const b = addVertex<2>(main, {u"B", {true, false}, {false, false}, {1, none}});
    relate(main, root, a, {0, 1});
    relate(main, root, b, {0});

    mergeRootSubgraph(groupedSubgraph(), main, root);

    // R takes position 0, so A moves from 0 to 1 on both sides and B from 1 to 2 on side 0. Where
    // B is absent its position stays empty instead of being counted up.
    EXPECT_EQ(main[a].position, (std::array<Position, 2>{1, 1}));
    EXPECT_EQ(main[b].position, (std::array<Position, 2>{2, none}));
    auto const grouping = find(main, u"R");
    EXPECT_EQ(main[grouping].position, (std::array<Position, 2>{0, 0}));
    // R was top-level in its own graph. Below the root it no longer is, on either side.
    EXPECT_EQ(main[grouping].topLevel, (std::array<bool, 2>{false, false}));
    EXPECT_EQ(childrenOf(main, root), (Children{{u"A", {0, 1}}, {u"B", {0}}, {u"R", {0, 1}}}));
    EXPECT_EQ(childrenOf(main, grouping), (Children{{u"e1", {0, 1}}, {u"e2", {0}}}));
    // Inner positions are relative to R, so the merge leaves them as they were.
    EXPECT_EQ(main[find(main, u"e2")].position, (std::array<Position, 2>{1, none}));
}

TEST(MergeSubgraph, PutsTheSubgraphAfterTheVertexsChildren)
{
    NodeEditGraph<2> main;
    auto const x = addVertex<2>(main, {u"x", {true, true}, {true, true}, {0, 0}});
    auto const c = addVertex<2>(main, {u"C", {true, true}, {false, false}, {0, 0}});
    auto const d = addVertex<2>(main, {u"D", {true, false}, {false, false}, {1, none}});
    relate(main, x, c, {0, 1});
    relate(main, x, d, {0});

    mergeSubgraph(groupedSubgraph(), main, x);

    auto const grouping = find(main, u"R");
    // On side 0 the target already has C and D, so R goes to position 2. On side 1 it has C alone,
    // so R goes to position 1.
    EXPECT_EQ(main[grouping].position, (std::array<Position, 2>{2, 1}));
    EXPECT_EQ(main[grouping].topLevel, (std::array<bool, 2>{false, false}));
    EXPECT_EQ(main[c].position, (std::array<Position, 2>{0, 0}));
    EXPECT_EQ(childrenOf(main, x), (Children{{u"C", {0, 1}}, {u"D", {0}}, {u"R", {0, 1}}}));
    EXPECT_EQ(childrenOf(main, grouping), (Children{{u"e1", {0, 1}}, {u"e2", {0}}}));
}

TEST(MergeSubgraph, SubgraphsMergedInTurnFollowOneAnother)
{
    NodeEditGraph<2> main;
    auto const x = addVertex<2>(main, {u"x", {true, true}, {true, true}, {0, 0}});
    // Both children are on side 0 alone, at positions 0 and 1, so the two sides start from
    // different counts.
    for (int i = 0; i < 2; ++i)
        relate(main, x, addVertex<2>(main, {u"child", {true, false}, {false, false}, {i, none}}), {0});

    for (std::u16string const name : {u"first", u"second"}) {
        NodeEditGraph<2> sub;
        addVertex<2>(sub, {name, {true, true}, {true, true}, {0, 0}});
        mergeSubgraph(sub, main, x);
    }

    // The first merge finds two children on side 0 and none on side 1, giving {2, 0}. It adds one
    // child to each side, so the second gets {3, 1}.
    EXPECT_EQ(main[find(main, u"first")].position, (std::array<Position, 2>{2, 0}));
    EXPECT_EQ(main[find(main, u"second")].position, (std::array<Position, 2>{3, 1}));
}

TEST(MergeSubgraph, AttachesOnlyWhereBothTargetAndVertexAreThere)
{
    NodeEditGraph<2> main;
    auto const x = addVertex<2>(main, {u"x", {true, false}, {true, false}, {0, none}});
    NodeEditGraph<2> sub;
    addVertex<2>(sub, {u"side0", {true, false}, {true, false}, {0, none}});
    addVertex<2>(sub, {u"both", {true, true}, {true, true}, {1, 0}});

    mergeSubgraph(sub, main, x);

    // The vertex named "both" exists on side 1 too, but the target does not, so its edge carries
    // code 0 alone.
    EXPECT_EQ(childrenOf(main, x), (Children{{u"both", {0}}, {u"side0", {0}}}));
    // The target has no node on side 1: there the vertex stays top-level.
    EXPECT_EQ(main[find(main, u"both")].topLevel, (std::array<bool, 2>{false, true}));
    // On side 0 the target had no children, so position 1 is kept as 1 + 0. On side 1 the vertex
    // stays top-level and keeps its own position 0.
    EXPECT_EQ(main[find(main, u"both")].position, (std::array<Position, 2>{1, 0}));
}

TEST(MergeSubgraph, EmptySubgraphChangesNothing)
{
    NodeEditGraph<2> main;
    auto const x = addVertex<2>(main, {u"x", {true, true}, {true, true}, {0, 0}});
    // Both merges are tried, as one could shift the target's children and the other could add to
    // them; with nothing to insert, neither may touch the graph.
    mergeSubgraph(NodeEditGraph<2>{}, main, x);
    mergeRootSubgraph(NodeEditGraph<2>{}, main, x);
    EXPECT_EQ(boost::num_vertices(main), 1u);
    EXPECT_EQ(boost::num_edges(main), 0u);
    EXPECT_EQ(main[x].position, (std::array<Position, 2>{0, 0}));
}

TEST(MergeSubgraph, CopiesKeepInnerEdgesAndShareParameterComparisons)
{
    NodeEditGraph<2> main;
    auto const x = addVertex<2>(main, {u"x", {true, true}, {true, true}, {0, 0}});
    NodeEditGraph<2> sub = groupedSubgraph();
    std::promise<comparisons::TypeErasedComparison> promise;
    promise.set_value(comparisons::TypeErasedComparison(ProbeComparison{}));
    // The value was set before the future is taken, so get() returns at once. The shared future
    // can be copied along with the vertex, which a plain future could not.
    sub[find(sub, u"e1")].parameters = promise.get_future().share();

    mergeSubgraph(sub, main, x);

    // One shared state: both futures yield the very same object.
    EXPECT_EQ(&main[find(main, u"e1")].parameters.get(), &sub[find(sub, u"e1")].parameters.get());
    EXPECT_EQ(childrenOf(main, find(main, u"R")), (Children{{u"e1", {0, 1}}, {u"e2", {0}}}));
    // Merged vertices go to the end of the vertex list, in the subgraph's order.
    std::vector<std::u16string> order;
    for (auto const vertex : boost::make_iterator_range(boost::vertices(main)))
        order.push_back(nameOf(main, vertex));
    EXPECT_EQ(order, (std::vector<std::u16string>{u"x", u"R", u"e1", u"e2"}));
}

// An item moved between parents: a child of x on side 0 and of y on side 1,
// at position 0 under y there. It counts for x on side 0 alone, and a root
// merge shifts it only on the sides where it is the root's child, so the
// children of every parent stay numbered 0, 1, 2, ... on every side.
TEST(MergeSubgraph, ChildMovedToAnotherParentCountsOnlyWhereItIsRelated)
{
    NodeEditGraph<3> main;
    auto const x = addVertex<3>(main, {u"x", {true, true, true}, {true, true, true}, {0, 0, 0}});
    auto const y = addVertex<3>(main, {u"y", {false, true, false}, {false, true, false}, {none, 1, none}});
    auto const moved = addVertex<3>(main, {u"moved", {true, true, true}, {false, false, false}, {0, 0, 0}});
    // Codes 2 and 4 put the vertex under x on sides 0 and 2, and code 3 puts it under y on side 1.
    relate(main, x, moved, {2, 4});
    relate(main, y, moved, {3});
    NodeEditGraph<3> sub;
    addVertex<3>(sub, {u"group", {true, true, true}, {true, true, true}, {0, 0, 0}});

    mergeSubgraph(sub, main, x);
    // The target has one child on sides 0 and 2 and none on side 1, although the moved vertex is
    // present there, so the group lands at {1, 0, 1}.
    EXPECT_EQ(main[find(main, u"group")].position, (std::array<Position, 3>{1, 0, 1}));

    mergeRootSubgraph(sub, main, x);
    // The second group takes position 0 under x, which pushes the moved vertex to 1 on sides 0 and
    // 2. On side 1 it is still the first child of y and must stay at 0.
    EXPECT_EQ(main[moved].position, (std::array<Position, 3>{1, 0, 1}));
}

// A subgraph about to be destroyed is moved into the main graph rather than
// copied; the merged graph is the same either way.
TEST(MergeSubgraph, MovingTheSubgraphGivesWhatCopyingGives)
{
    using Summary = std::vector<std::tuple<std::u16string, std::array<bool, 2>, std::array<Position, 2>, Children>>;
    // Descriptors of two graphs cannot be compared, so each graph is reduced to names, flags,
    // positions and edges. The list follows vertex order, which makes that order part of the
    // comparison.
    auto const summary = [](NodeEditGraph<2> const& graph) {
        Summary result;
        for (auto const vertex : boost::make_iterator_range(boost::vertices(graph)))
            result.emplace_back(nameOf(graph, vertex), graph[vertex].topLevel, graph[vertex].position,
                                childrenOf(graph, vertex));
        return result;
    };
    // The graph is the return value, so the descriptor of the target is handed out through the
    // parameter.
    auto const mainGraph = [](NodeVertex<2>& target) {
        NodeEditGraph<2> main;
        target = addVertex<2>(main, {u"x", {true, true}, {true, true}, {0, 0}});
        relate(main, target, addVertex<2>(main, {u"C", {true, true}, {false, false}, {0, 0}}), {0, 1});
        return main;
    };
    for (bool underRoot : {false, true}) {
        NodeVertex<2> copiedInto{};
        NodeVertex<2> movedInto{};
        NodeEditGraph<2> copied = mainGraph(copiedInto);
        NodeEditGraph<2> moved = mainGraph(movedInto);
        // Being const, this one can be copied from but not emptied, while its equal below is given
        // up with std::move.
        NodeEditGraph<2> const subgraph = groupedSubgraph();
        NodeEditGraph<2> doomed = groupedSubgraph();
        if (underRoot) {
            mergeRootSubgraph(subgraph, copied, copiedInto);
            mergeRootSubgraph(std::move(doomed), moved, movedInto);
        } else {
            mergeSubgraph(subgraph, copied, copiedInto);
            mergeSubgraph(std::move(doomed), moved, movedInto);
        }
        // The streamed flag names the merge that differed: 1 for the one under the root, 0 for the
        // other.
        EXPECT_EQ(summary(moved), summary(copied)) << underRoot;
        EXPECT_EQ(boost::num_edges(moved), boost::num_edges(copied)) << underRoot;
        // Read after the move on purpose: both merges must leave the given-up subgraph without
        // vertices, which shows that its contents were taken over.
        EXPECT_EQ(boost::num_vertices(doomed), 0u);
    }
}
