#pragma once
// Grafting the subgraph a sub-comparator returns into the main graph of a
// comparison: below an item or link vertex, after its existing children, or
// below the set's root, before its existing children. Siblings stay numbered
// 0, 1, 2, ... on every side.
//
// A child counts on a side only where its edge from the parent records that
// side. An item moved between parents has a position on a side relative to
// its parent there; it is neither counted for nor shifted by a parent that
// holds it on other sides only.

#include "comparisons/graph/detail/copy_list_graph.hpp"
#include "comparisons/graph/edit_graph.hpp"

#include <array>
#include <cstddef>
#include <vector>

namespace vorda::comparisons::common {

template <std::size_t N>
using NodeVertex = ::comparisons::VertexOf<::comparisons::NodeEditGraph<N>>;
template <std::size_t N>
using VertexIterator = typename boost::graph_traits<::comparisons::NodeEditGraph<N>>::vertex_iterator;

// Subgraph vertex -> its copy in the main graph.
template <std::size_t N>
using SubgraphVertexMap = ::comparisons::graph_detail::VertexCopies<NodeVertex<N>, NodeVertex<N>>;

// Appends a copy of every vertex of subgraph to main, in vertex-list order and
// with its whole property (parameter comparisons shared), then a copy of every
// edge in edge-list order with its side list. Returns which copy belongs to
// which subgraph vertex.
template <std::size_t N>
SubgraphVertexMap<N> copySubgraphInto(::comparisons::NodeEditGraph<N> const& subgraph,
                                      ::comparisons::NodeEditGraph<N>& main);

// Per side, the number of children of vertex related to it on that side (each
// child once).
template <std::size_t N>
std::array<int, N> countChildrenPerSide(::comparisons::NodeEditGraph<N> const& graph, NodeVertex<N> vertex);

// Per side, the vertices of subgraph that are top-level there, in vertex-list order.
template <std::size_t N>
std::array<std::vector<NodeVertex<N>>, N> topLevelVerticesBySide(::comparisons::NodeEditGraph<N> const& subgraph);

// Copies subgraph into main and makes its top-level vertices children of
// vertex on every side where vertex has a node, placed after vertex's
// existing children there. The overload for a subgraph about to be destroyed
// moves its vertices and edges into main as they are, instead of copying
// them: the result is the same.
template <std::size_t N>
void mergeSubgraph(::comparisons::NodeEditGraph<N> const& subgraph, ::comparisons::NodeEditGraph<N>& main,
                   NodeVertex<N> vertex);
template <std::size_t N>
void mergeSubgraph(::comparisons::NodeEditGraph<N>&& subgraph, ::comparisons::NodeEditGraph<N>& main,
                   NodeVertex<N> vertex);

// Copies subgraph into main and makes its top-level vertices children of root
// on every side where root has a node, placed before root's existing
// children, which move up by the number of subgraph vertices top-level there.
template <std::size_t N>
void mergeRootSubgraph(::comparisons::NodeEditGraph<N> const& subgraph, ::comparisons::NodeEditGraph<N>& main,
                       NodeVertex<N> root);
template <std::size_t N>
void mergeRootSubgraph(::comparisons::NodeEditGraph<N>&& subgraph, ::comparisons::NodeEditGraph<N>& main,
                       NodeVertex<N> root);

// Instantiated for N = 2 and N = 3 in subgraph_merge.cpp.

} // namespace vorda::comparisons::common
