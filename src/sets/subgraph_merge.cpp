/*
 * Joins a subgraph to a main graph in two steps: append all its vertices and edges, then hang the
 * top-level ones under a parent. Whether the subgraph is copied or spliced follows from its
 * constness, which the overloads of the public functions pass down as a template argument. Merging
 * below a vertex shifts the new children past the old ones; merging below a root shifts the old
 * ones past the new. The counts behind either shift must be taken before the append, which may
 * empty the subgraph and whose adoption step adds edges to the parent.
 */
#include "sets/subgraph_merge.hpp"

#include "comparisons/core/utilities/side.hpp"
#include "comparisons/graph/detail/list_graph_transfer.hpp"
#include "comparisons/graph/relate.hpp"

#include <boost/graph/adjacency_list.hpp>
#include <boost/range/iterator_range.hpp>

#include <algorithm>
#include <iterator>
#include <type_traits>
#include <utility>

namespace vorda::comparisons::common {

using ::comparisons::allSides;
using ::comparisons::NodeEditGraph;
using ::comparisons::Side;

namespace {

template <std::size_t N>
bool carriesSide(NodeEditGraph<N> const& graph, ::comparisons::EdgeOf<NodeEditGraph<N>> const& edge, Side side)
{
    auto const& sides = graph[edge].sides;
    return std::find(sides.begin(), sides.end(), side) != sides.end();
}

// An empty position stays empty: a vertex without a place on a side does not gain one through a
// shift.
void shiftPosition(boost::optional<int>& position, int by)
{
    if (position)
        *position += by;
}

// The vertices of main after lastBefore (all of them when it is empty).
template <std::size_t N>
auto verticesAfter(NodeEditGraph<N> const& main, boost::optional<VertexIterator<N>> const& lastBefore)
{
    auto const [begin, end] = boost::vertices(main);
    return boost::make_iterator_range(lastBefore ? std::next(*lastBefore) : begin, end);
}

// Appends every vertex and edge of subgraph to main, in their order: copies
// from a const subgraph, moves the vertices and edges themselves out of one
// about to be destroyed. Returns the appended vertices of main, in the
// subgraph's vertex order.
template <std::size_t N, class Subgraph>
auto appendSubgraph(Subgraph& subgraph, NodeEditGraph<N>& main)
{
    // The last old vertex serves as the marker because the first new one does not exist yet; its
    // successor is looked up only after the append. An empty main graph has no last vertex, and
    // stepping back from its end would be undefined, so the marker then stays empty and all
    // vertices count as appended.
    boost::optional<VertexIterator<N>> lastBefore;
    if (boost::num_vertices(main) != 0)
        lastBefore = std::prev(boost::vertices(main).second);
    // A const subgraph arrives here as a const type and is copied. A subgraph bound to an rvalue
    // reference has a name in the caller, so it arrives as a non-const lvalue and is spliced,
    // which leaves it empty.
    if constexpr (std::is_const_v<Subgraph>)
        copySubgraphInto(subgraph, main);
    else
        ::comparisons::graph_detail::spliceListGraph(subgraph, main);
    return verticesAfter<N>(main, lastBefore);
}

// Makes the appended vertices that are top-level children of parent on every
// side where parent has a node, moving each one's position there by that
// side's shift.
template <std::size_t N, class Appended>
void adoptTopLevelVertices(Appended const& appended, NodeEditGraph<N>& main, NodeVertex<N> parent,
                           std::array<int, N> const& shift)
{
    for (NodeVertex<N> const vertex : appended) {
        for (Side const side : allSides<N>) {
            bool& topLevel = side(main[vertex].topLevel);
            // Where the parent has no node, the vertex keeps both its top-level flag and its
            // position. Vertices nested inside the subgraph are not top-level and keep the parents
            // they came with.
            if (!side(main[parent].edit) || !topLevel)
                continue;
            ::comparisons::relateOnSide(main, parent, vertex, side);
            // A reference into the vertex's property, so this clears the flag in the graph itself:
            // the vertex now has a parent on this side.
            topLevel = false;
            shiftPosition(side(main[vertex].position), side(shift));
        }
    }
}

template <std::size_t N, class Subgraph>
void mergeBelow(Subgraph& subgraph, NodeEditGraph<N>& main, NodeVertex<N> vertex)
{
    // Taken before the append, or the new children would be counted too. With two children on the
    // first side and one on the second, a new child at position 0 on both moves to 2 and 1.
    std::array<int, N> const counts = countChildrenPerSide(main, vertex);
    adoptTopLevelVertices<N>(appendSubgraph<N>(subgraph, main), main, vertex, counts);
}

template <std::size_t N, class Subgraph>
void mergeBelowRoot(Subgraph& subgraph, NodeEditGraph<N>& main, NodeVertex<N> root)
{
    // Counted while the subgraph still holds its vertices, since splicing empties it. The count
    // per side is the number of places the old children must make free.
    std::array<int, N> shift{};
    for (NodeVertex<N> const vertex : boost::make_iterator_range(boost::vertices(subgraph)))
        for (Side const side : allSides<N>)
            if (side(subgraph[vertex].topLevel))
                ++side(shift);

    // Runs before the new children are related to root, so that only the old ones move. With two
    // new children on a side, old positions 0 and 1 become 2 and 3 there, and the new ones keep 0
    // and 1.
    for (auto const edge : boost::make_iterator_range(boost::out_edges(root, main)))
        for (Side const side : allSides<N>)
            if (carriesSide(main, edge, side))
                shiftPosition(side(main[boost::target(edge, main)].position), side(shift));

    adoptTopLevelVertices<N>(appendSubgraph<N>(subgraph, main), main, root, std::array<int, N>{});
}

} // namespace

template <std::size_t N>
SubgraphVertexMap<N> copySubgraphInto(NodeEditGraph<N> const& subgraph, NodeEditGraph<N>& main)
{
    // The explicit return types make both accessors hand out references; without them each call
    // would return a copy of the whole property.
    return ::comparisons::graph_detail::appendListGraph(
        subgraph, main, [&](NodeVertex<N> vertex) -> auto const& { return subgraph[vertex]; },
        [&](auto const& edge) -> auto const& { return subgraph[edge]; });
}

template <std::size_t N>
std::array<int, N> countChildrenPerSide(NodeEditGraph<N> const& graph, NodeVertex<N> vertex)
{
    std::array<int, N> counts{};
    for (auto const edge : boost::make_iterator_range(boost::out_edges(vertex, graph)))
        for (Side const side : allSides<N>)
            if (carriesSide(graph, edge, side))
                ++side(counts);
    return counts;
}

template <std::size_t N>
std::array<std::vector<NodeVertex<N>>, N> topLevelVerticesBySide(NodeEditGraph<N> const& subgraph)
{
    std::array<std::vector<NodeVertex<N>>, N> bySide;
    for (NodeVertex<N> const vertex : boost::make_iterator_range(boost::vertices(subgraph)))
        for (Side const side : allSides<N>)
            if (side(subgraph[vertex].topLevel))
                side(bySide).push_back(vertex);
    return bySide;
}

template <std::size_t N>
void mergeSubgraph(NodeEditGraph<N> const& subgraph, NodeEditGraph<N>& main, NodeVertex<N> vertex)
{
    // The subgraph is const here, which selects copying in appendSubgraph.
    mergeBelow<N>(subgraph, main, vertex);
}

template <std::size_t N>
void mergeSubgraph(NodeEditGraph<N>&& subgraph, NodeEditGraph<N>& main, NodeVertex<N> vertex)
{
    // Passed on without std::move: as a non-const lvalue it already selects splicing, and a
    // Subgraph& parameter would not bind to an rvalue.
    mergeBelow<N>(subgraph, main, vertex);
}

template <std::size_t N>
void mergeRootSubgraph(NodeEditGraph<N> const& subgraph, NodeEditGraph<N>& main, NodeVertex<N> root)
{
    mergeBelowRoot<N>(subgraph, main, root);
}

template <std::size_t N>
void mergeRootSubgraph(NodeEditGraph<N>&& subgraph, NodeEditGraph<N>& main, NodeVertex<N> root)
{
    mergeBelowRoot<N>(subgraph, main, root);
}

// The templates are defined in this source file, so another side count links only after an
// instantiation for it is added below.
#define VORDA_INSTANTIATE_SUBGRAPH_MERGE(N)                                                                    \
    template SubgraphVertexMap<N> copySubgraphInto<N>(NodeEditGraph<N> const&, NodeEditGraph<N>&);             \
    template std::array<int, N> countChildrenPerSide<N>(NodeEditGraph<N> const&, NodeVertex<N>);               \
    template std::array<std::vector<NodeVertex<N>>, N> topLevelVerticesBySide<N>(NodeEditGraph<N> const&);     \
    template void mergeSubgraph<N>(NodeEditGraph<N> const&, NodeEditGraph<N>&, NodeVertex<N>);                 \
    template void mergeSubgraph<N>(NodeEditGraph<N>&&, NodeEditGraph<N>&, NodeVertex<N>);                      \
    template void mergeRootSubgraph<N>(NodeEditGraph<N> const&, NodeEditGraph<N>&, NodeVertex<N>);             \
    template void mergeRootSubgraph<N>(NodeEditGraph<N>&&, NodeEditGraph<N>&, NodeVertex<N>);

VORDA_INSTANTIATE_SUBGRAPH_MERGE(2)
VORDA_INSTANTIATE_SUBGRAPH_MERGE(3)

} // namespace vorda::comparisons::common
