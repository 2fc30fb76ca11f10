#pragma once

#include "comparisons/graph/detail/copy_list_graph.hpp"
#include "comparisons/graph/edit_graph.hpp"

#include <cstddef>

namespace comparisons {

// Fills destination (empty) with a copy of source: the vertices in vertex-list
// order with their whole property (the parameter comparisons are shared, not
// recomputed), then the edges in edge-list order with their side lists.
template <std::size_t N>
void copyEditGraph(NodeEditGraph<N>& destination, NodeEditGraph<N> const& source)
{
    graph_detail::appendListGraph(
        source, destination, [&](VertexOf<NodeEditGraph<N>> from) { return source[from]; },
        [&](EdgeOf<NodeEditGraph<N>> const& from) { return source[from]; });
}

} // namespace comparisons
