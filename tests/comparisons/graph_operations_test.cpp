/*
 * Tests the graph operations that merging builds on: relating vertices side by side, adding a
 * root, copying a graph, and swapping or splicing list-based graphs. Most tests build a small
 * graph with addVertex and relateOnSide, run one operation, and compare the vertices and edges in
 * list order, since that order is part of what the operations must keep. Three-way sides appear in
 * edge lists as the codes 2, 3 and 4 for the array indexes 0, 1 and 2; two-way sides as 0 and 1.
 */
#include "graph_test_helpers.hpp"

#include "comparisons/graph/add_root_vertex.hpp"
#include "comparisons/graph/copy_edit_graph.hpp"
#include "comparisons/graph/detail/list_graph_transfer.hpp"
#include "comparisons/graph/relate.hpp"

#include <gtest/gtest.h>

#include <new>

using comparisons::NodeEdit;
using comparisons::NodeEditGraph;
using comparisons::Side;
using graph_test::codes;
using graph_test::edgeList;
using graph_test::node;
using graph_test::vertexList;

namespace {

using Opt = boost::optional<int>;
using Edges = std::vector<std::tuple<std::u16string, std::u16string, std::vector<int>>>;

// Appends a vertex holding a node named display on the given sides (indexes).
template <std::size_t N>
comparisons::VertexOf<NodeEditGraph<N>> addVertex(NodeEditGraph<N>& graph, std::u16string const& display,
                                                  std::array<bool, N> present)
{
    // Only the nodes are set. A test that needs the vertex to be top-level or to have a position
    // assigns those itself.
    auto const vertex = boost::add_vertex(graph);
    for (std::size_t i = 0; i < N; ++i)
        if (present[i])
            graph[vertex].edit.sides[i] = node(display);
    return vertex;
}

// Records every side on one edge, then one more, which must fail and leave
// the edge as it was.
template <std::size_t N>
void expectEdgeHoldsAtMostNSides()
{
    NodeEditGraph<N> graph;
    auto const parent = boost::add_vertex(graph);
    auto const child = boost::add_vertex(graph);
    for (Side const side : comparisons::allSides<N>)
        comparisons::relateOnSide(graph, parent, child, side);
    // Asserted first because the next line dereferences the first edge.
    ASSERT_EQ(boost::num_edges(graph), 1u);
    auto const edge = *boost::edges(graph).first;
    // The extra side is one the edge already records: a repeated side is expected to need a slot
    // of its own and not to be ignored.
    EXPECT_THROW(comparisons::relateOnSide(graph, parent, child, comparisons::allSides<N>[0]), std::bad_alloc);
    // The failed call must neither drop a recorded side nor add a second edge to hold the extra
    // one.
    EXPECT_EQ(graph[edge].sides.size(), N);
    EXPECT_EQ(boost::num_edges(graph), 1u);
}

} // namespace

TEST(RelateOnSide, ReusesTheEdgeAndAppendsSidesInOrderFound)
{
    NodeEditGraph<3> graph;
    auto const parent = boost::add_vertex(graph);
    auto const child = boost::add_vertex(graph);
    auto const first = comparisons::relateOnSide(graph, parent, child, Side(4));
    auto const second = comparisons::relateOnSide(graph, parent, child, Side(2));
    EXPECT_EQ(first, second);
    EXPECT_EQ(boost::num_edges(graph), 1u);
    // The sides stand in call order, 4 before 2, and are not sorted by code.
    EXPECT_EQ(codes(graph[first].sides), (std::vector<int>{4, 2}));
}

TEST(RelateOnSide, OneSideTooManyThrowsBadAlloc)
{
    expectEdgeHoldsAtMostNSides<2>();
    expectEdgeHoldsAtMostNSides<3>();
}

TEST(EditGraph, VertexWalkReachesVerticesAppendedDuringTheWalk)
{
    NodeEditGraph<2> graph;
    boost::add_vertex(graph);
    int visited = 0;
    // The end is fetched once, before anything is appended, and must still be the end afterwards.
    // The first and second visits each append a vertex and the third does not, so one initial
    // vertex leads to three visits. The walk in graftUnderVertices depends on appended vertices
    // being reached in this way.
    for (auto [it, end] = boost::vertices(graph); it != end; ++it)
        if (++visited < 3)
            boost::add_vertex(graph);
    EXPECT_EQ(visited, 3);
}

TEST(AddRootVertex, OnEmptyGraphRootIsAloneAndTopLevelWhereItHasNodes)
{
    NodeEditGraph<3> graph;
    NodeEdit<3> rootEdit;
    // The middle side has no node, so the root is expected to be neither top-level nor placed
    // there, while it gets position 0 on the other two.
    rootEdit.sides = {node(u"root-base"), boost::none, node(u"root-theirs")};
    rootEdit.modified = {true, false, true};

    auto const root = comparisons::addRootVertex(graph, rootEdit);

    ASSERT_EQ(boost::num_vertices(graph), 1u);
    EXPECT_EQ(boost::num_edges(graph), 0u);
    auto const& properties = graph[root];
    EXPECT_EQ(properties.topLevel, (std::array<bool, 3>{true, false, true}));
    EXPECT_EQ(properties.position, (std::array<Opt, 3>{0, boost::none, 0}));
    EXPECT_EQ(properties.edit.sides[0]->display, u"root-base");
    EXPECT_FALSE(properties.edit.sides[1]);
    EXPECT_EQ(properties.edit.sides[2]->display, u"root-theirs");
    EXPECT_EQ(properties.edit.modified, (std::array<bool, 3>{true, false, true}));
    // Adding a root attaches no parameter comparison to it.
    EXPECT_FALSE(properties.parameters.valid());
}

TEST(AddRootVertex, RootOnOneSideOnlyAdoptsTopLevelVerticesThereOnly)
{
    NodeEditGraph<2> graph;
    auto const a = addVertex<2>(graph, u"A", {true, true});
    graph[a].topLevel = {true, true};
    // Positions that do not start at 0 would reveal any renumbering; both values must come through
    // unchanged.
    graph[a].position = {3, 5};
    // Two differing nodes, yet the root's flag stays as given.
    NodeEdit<2> rootEdit{{node(u"root"), boost::none}, false};

    auto const root = comparisons::addRootVertex(graph, rootEdit);

    EXPECT_EQ(edgeList(graph), (Edges{{u"root", u"A", {0}}}));
    // The root has no node on side 1, so A stays top-level there and the edge records side 0 only.
    EXPECT_EQ(graph[a].topLevel, (std::array<bool, 2>{false, true}));
    EXPECT_EQ(graph[a].position, (std::array<Opt, 2>{3, 5}));
    EXPECT_EQ(graph[root].topLevel, (std::array<bool, 2>{true, false}));
    EXPECT_EQ(graph[root].position, (std::array<Opt, 2>{0, boost::none}));
    EXPECT_FALSE(graph[root].edit.modified);
}

TEST(AddRootVertex, ThreeWayGathersSidesOnOneEdgeAndLeavesChildrenAlone)
{
    NodeEditGraph<3> graph;
    // B has no node on the middle side and D has a node only there, so the two are adopted on
    // different sides.
    auto const b = addVertex<3>(graph, u"B", {true, false, true});
    graph[b].topLevel = {true, false, true};
    graph[b].position = {1, boost::none, 0};
    auto const child = addVertex<3>(graph, u"C", {true, true, true});
    // C has nodes on all sides but is not top-level on any, so the new root must not take it as a
    // child.
    comparisons::relateOnSide(graph, b, child, Side(2));
    auto const d = addVertex<3>(graph, u"D", {false, true, false});
    graph[d].topLevel = {false, true, false};
    graph[d].position = {boost::none, 0, boost::none};
    NodeEdit<3> rootEdit{{node(u"root"), node(u"root"), node(u"root")}, {false, false, false}};

    auto const root = comparisons::addRootVertex(graph, rootEdit);

    // The edge made by the test comes first, followed by the root's edges. B is adopted on two
    // sides but gets one edge with the codes 2 and 4, not two edges.
    EXPECT_EQ(edgeList(graph), (Edges{{u"B", u"C", {2}}, {u"root", u"B", {2, 4}}, {u"root", u"D", {3}}}));
    for (auto const vertex : {b, child, d})
        EXPECT_EQ(graph[vertex].topLevel, (std::array<bool, 3>{false, false, false}));
    EXPECT_EQ(graph[b].position, (std::array<Opt, 3>{1, boost::none, 0}));
    // B is still the only parent of C.
    EXPECT_EQ(boost::in_degree(child, graph), 1u);
    EXPECT_EQ(graph[root].topLevel, (std::array<bool, 3>{true, true, true}));
    EXPECT_EQ(graph[root].position, (std::array<Opt, 3>{0, 0, 0}));
    // Identical nodes, yet the flags given are kept.
    rootEdit.modified = {false, true, false};
    auto const second = comparisons::addRootVertex(graph, rootEdit);
    EXPECT_EQ(graph[second].edit.modified, (std::array<bool, 3>{false, true, false}));
}

TEST(CopyEditGraph, EmptyGraphCopiesToEmptyGraph)
{
    NodeEditGraph<2> source;
    NodeEditGraph<2> destination;
    comparisons::copyEditGraph(destination, source);
    // With nothing to copy, the destination must stay empty and the call must not fail.
    EXPECT_EQ(boost::num_vertices(destination), 0u);
    EXPECT_EQ(boost::num_edges(destination), 0u);
}

TEST(CopyEditGraph, KeepsVertexAndEdgeOrderPropertiesAndSharedParameters)
{
    NodeEditGraph<3> source;
    auto const first = addVertex<3>(source, u"first", {true, true, false});
    auto const second = addVertex<3>(source, u"second", {false, true, true});
    auto const third = addVertex<3>(source, u"third", {true, false, true});
    source[first].topLevel = {true, false, false};
    source[first].position = {0, 2, boost::none};
    source[first].edit.modified = {true, false, false};
    // Only the first vertex gets a parameter comparison, so the test can check both a shared one
    // and a missing one.
    source[first].parameters = graph_test::readyComparison(11);
    source[third].edit.modified = {false, true, true};
    // Edges added against vertex order.
    comparisons::relateOnSide(source, third, second, Side(4));
    // Comes between the two calls for third and second, the latter of which reuses the edge made
    // first. Four calls thus give three edges, with third to second first in the list and its
    // sides in the order 4, 2.
    comparisons::relateOnSide(source, first, third, Side(2));
    comparisons::relateOnSide(source, third, second, Side(2));
    comparisons::relateOnSide(source, first, second, Side(3));

    NodeEditGraph<3> destination;
    comparisons::copyEditGraph(destination, source);

    auto const copies = vertexList(destination);
    ASSERT_EQ(copies.size(), 3u);
    std::array<std::u16string, 3> const names{u"first", u"second", u"third"};
    auto const originals = vertexList(source);
    for (std::size_t i = 0; i < 3; ++i) {
        auto const& copy = destination[copies[i]];
        auto const& original = source[originals[i]];
        // The copies are new vertices with descriptors of their own, so originals and copies can
        // be paired only by their place in the list.
        EXPECT_NE(copies[i], originals[i]);
        EXPECT_EQ(copy.topLevel, original.topLevel) << i;
        EXPECT_EQ(copy.position, original.position) << i;
        EXPECT_EQ(copy.edit.modified, original.edit.modified) << i;
        for (std::size_t s = 0; s < 3; ++s) {
            // Checked before the display is read, because dereferencing an empty side would be
            // undefined.
            ASSERT_EQ(bool(copy.edit.sides[s]), bool(original.edit.sides[s])) << i << " side " << s;
            if (copy.edit.sides[s]) {
                EXPECT_EQ(copy.edit.sides[s]->display, names[i]);
            }
        }
    }
    EXPECT_EQ(edgeList(destination),
              (Edges{{u"third", u"second", {4, 2}}, {u"first", u"third", {2}}, {u"first", u"second", {3}}}));
    auto const& copied = destination[copies[0]].parameters;
    ASSERT_TRUE(copied.valid());
    // Equal addresses show that the copy refers to the same result object; a comparison by value
    // would also accept a duplicate.
    EXPECT_EQ(&copied.get(), &source[first].parameters.get());
    EXPECT_FALSE(destination[copies[1]].parameters.valid());
}

namespace {

// Two vertices a -> b related on side 0, plus a lone vertex c.
NodeEditGraph<2> smallGraph(std::u16string const& prefix)
{
    NodeEditGraph<2> graph;
    auto const a = addVertex<2>(graph, prefix + u"a", {true, true});
    auto const b = addVertex<2>(graph, prefix + u"b", {true, false});
    // Present on side 1 only, which is why displays needs its fallback to that side.
    addVertex<2>(graph, prefix + u"c", {false, true});
    comparisons::relateOnSide(graph, a, b, Side(0));
    return graph;
}

std::vector<std::u16string> displays(NodeEditGraph<2> const& graph)
{
    // Takes the name from side 0 and otherwise from side 1, so each vertex must have a node on at
    // least one side.
    std::vector<std::u16string> result;
    for (auto const vertex : vertexList(graph))
        result.push_back(graph[vertex].edit.sides[0] ? graph[vertex].edit.sides[0]->display
                                                     : graph[vertex].edit.sides[1]->display);
    return result;
}

} // namespace

TEST(ListGraphTransfer, SwapExchangesVerticesEdgesAndTheirLinks)
{
    NodeEditGraph<2> left = smallGraph(u"l");
    NodeEditGraph<2> right;
    auto const lone = addVertex<2>(right, u"r", {true, true});
    // Recorded before the swap, so that the vertices can be recognized in the other graph
    // afterwards.
    auto const leftVertices = vertexList(left);

    comparisons::graph_detail::swapListGraphs(left, right);

    // Compares descriptors, not names: the lone vertex itself must have changed graphs.
    EXPECT_EQ(vertexList(left), std::vector<comparisons::VertexOf<NodeEditGraph<2>>>{lone});
    EXPECT_EQ(boost::num_edges(left), 0u);
    EXPECT_EQ(vertexList(right), leftVertices); // the vertices themselves, not copies
    EXPECT_EQ(displays(right), (std::vector<std::u16string>{u"la", u"lb", u"lc"}));
    EXPECT_EQ(edgeList(right), (Edges{{u"la", u"lb", {0}}}));
    // The edge's property is reached through the out- and the in-edge sets alike.
    auto const b = leftVertices[1];
    EXPECT_EQ(codes(right[*boost::in_edges(b, right).first].sides), std::vector<int>{0});
    // Uses a descriptor obtained from the left graph on the right one, which works only because
    // the vertex itself was handed over.
    EXPECT_EQ(codes(right[*boost::out_edges(leftVertices[0], right).first].sides), std::vector<int>{0});
}

TEST(ListGraphTransfer, SpliceAppendsVerticesAndEdgesInOrderAndEmptiesTheSource)
{
    NodeEditGraph<2> into = smallGraph(u"i");
    NodeEditGraph<2> from = smallGraph(u"f");
    // Must be read before the splice, which leaves the source without vertices to list.
    auto const moved = vertexList(from);

    comparisons::graph_detail::spliceListGraph(from, into);

    EXPECT_EQ(boost::num_vertices(from), 0u);
    EXPECT_EQ(boost::num_edges(from), 0u);
    // The vertices already in the target keep their places and the moved ones follow in their old
    // order.
    EXPECT_EQ(displays(into), (std::vector<std::u16string>{u"ia", u"ib", u"ic", u"fa", u"fb", u"fc"}));
    EXPECT_EQ(edgeList(into), (Edges{{u"ia", u"ib", {0}}, {u"fa", u"fb", {0}}}));
    // The moved vertices are still usable as they were: relate one more side.
    comparisons::relateOnSide(into, moved[0], moved[1], Side(1));
    // The new side joins the moved edge, giving {0, 1}. A second edge between the two vertices
    // would mean that the moved edge could no longer be found from its source vertex.
    EXPECT_EQ(edgeList(into), (Edges{{u"ia", u"ib", {0}}, {u"fa", u"fb", {0, 1}}}));
    // The link back from the target vertex must have moved as well, and exactly once.
    EXPECT_EQ(boost::in_degree(moved[1], into), 1u);
}

TEST(VertexCopies, FindsEveryCopyWhateverTheOrderOfTheSourceDescriptors)
{
    for (bool ascending : {true, false}) {
        comparisons::graph_detail::VertexCopies<int, int> copies(5);
        for (int i = 0; i < 5; ++i) {
            // Gives the keys 0, 10, 20, 30, 40 in the ascending run and 40, 30, 20, 10, 0 in the
            // other, while the copies are numbered 100 to 104 both times.
            int const from = ascending ? i * 10 : 40 - i * 10;
            copies.add(from, 100 + i);
        }
        // Comes after the last add and before the first lookup.
        copies.seal();
        for (int i = 0; i < 5; ++i)
            EXPECT_EQ(copies[ascending ? i * 10 : 40 - i * 10], 100 + i) << ascending;
        ASSERT_EQ(copies.inVertexOrder().size(), 5u);
        // The first pair added must stay in front, whether its key is 0 or 40: this list follows
        // the order of adding, not the order of the keys.
        EXPECT_EQ(copies.inVertexOrder().front().second, 100);
    }
}
