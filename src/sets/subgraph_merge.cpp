#include "sets/subgraph_merge.hpp"

#include "comparisons/core/utilities/side.hpp"
#include "comparisons/graph/relate.hpp"

#include <boost/graph/adjacency_list.hpp>
#include <boost/range/iterator_range.hpp>

#include <algorithm>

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

template <std::size_t N>
bool isTopLevelAnywhere(NodeEditGraph<N> const& graph, NodeVertex<N> vertex)
{
    auto const& topLevel = graph[vertex].topLevel;
    return std::find(topLevel.begin(), topLevel.end(), true) != topLevel.end();
}

void shiftPosition(boost::optional<int>& position, int by)
{
    if (position)
        *position += by;
}

// Makes the copies of the subgraph's top-level vertices children of parent on
// every side where parent has a node, moving each copy's position there by
// that side's shift.
template <std::size_t N>
void adoptTopLevelCopies(NodeEditGraph<N> const& subgraph, SubgraphVertexMap<N> const& copies,
                         NodeEditGraph<N>& main, NodeVertex<N> parent, std::array<int, N> const& shift)
{
    for (NodeVertex<N> const vertex : boost::make_iterator_range(boost::vertices(subgraph))) {
        if (!isTopLevelAnywhere(subgraph, vertex))
            continue;
        NodeVertex<N> const copy = copies.at(vertex);
        for (Side const side : allSides<N>) {
            bool& topLevel = side(main[copy].topLevel);
            if (!side(main[parent].edit) || !topLevel)
                continue;
            ::comparisons::relateOnSide(main, parent, copy, side);
            topLevel = false;
            shiftPosition(side(main[copy].position), side(shift));
        }
    }
}

} // namespace

template <std::size_t N>
SubgraphVertexMap<N> copySubgraphInto(NodeEditGraph<N> const& subgraph, NodeEditGraph<N>& main)
{
    SubgraphVertexMap<N> copies;
    copies.reserve(boost::num_vertices(subgraph));
    for (NodeVertex<N> const vertex : boost::make_iterator_range(boost::vertices(subgraph)))
        copies.emplace(vertex, boost::add_vertex(subgraph[vertex], main));
    for (auto const edge : boost::make_iterator_range(boost::edges(subgraph)))
        boost::add_edge(copies.at(boost::source(edge, subgraph)), copies.at(boost::target(edge, subgraph)),
                        subgraph[edge], main);
    return copies;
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
    SubgraphVertexMap<N> const copies = copySubgraphInto(subgraph, main);
    adoptTopLevelCopies(subgraph, copies, main, vertex, countChildrenPerSide(main, vertex));
}

template <std::size_t N>
void mergeRootSubgraph(NodeEditGraph<N> const& subgraph, NodeEditGraph<N>& main, NodeVertex<N> root)
{
    std::array<int, N> shift{};
    auto const topLevel = topLevelVerticesBySide(subgraph);
    for (Side const side : allSides<N>)
        side(shift) = static_cast<int>(side(topLevel).size());

    for (auto const edge : boost::make_iterator_range(boost::out_edges(root, main)))
        for (Side const side : allSides<N>)
            if (carriesSide(main, edge, side))
                shiftPosition(side(main[boost::target(edge, main)].position), side(shift));

    SubgraphVertexMap<N> const copies = copySubgraphInto(subgraph, main);
    adoptTopLevelCopies(subgraph, copies, main, root, std::array<int, N>{});
}

template SubgraphVertexMap<2> copySubgraphInto<2>(NodeEditGraph<2> const&, NodeEditGraph<2>&);
template SubgraphVertexMap<3> copySubgraphInto<3>(NodeEditGraph<3> const&, NodeEditGraph<3>&);
template std::array<int, 2> countChildrenPerSide<2>(NodeEditGraph<2> const&, NodeVertex<2>);
template std::array<int, 3> countChildrenPerSide<3>(NodeEditGraph<3> const&, NodeVertex<3>);
template std::array<std::vector<NodeVertex<2>>, 2> topLevelVerticesBySide<2>(NodeEditGraph<2> const&);
template std::array<std::vector<NodeVertex<3>>, 3> topLevelVerticesBySide<3>(NodeEditGraph<3> const&);
template void mergeSubgraph<2>(NodeEditGraph<2> const&, NodeEditGraph<2>&, NodeVertex<2>);
template void mergeSubgraph<3>(NodeEditGraph<3> const&, NodeEditGraph<3>&, NodeVertex<3>);
template void mergeRootSubgraph<2>(NodeEditGraph<2> const&, NodeEditGraph<2>&, NodeVertex<2>);
template void mergeRootSubgraph<3>(NodeEditGraph<3> const&, NodeEditGraph<3>&, NodeVertex<3>);

} // namespace vorda::comparisons::common
