#pragma once

#include "comparisons/core/utilities/side.hpp"
#include "comparisons/graph/edit_graph.hpp"

#include <boost/graph/adjacency_list.hpp>

namespace comparisons {

// Records that parent is the parent of child on side: takes the edge
// parent -> child, adding it when there is none yet, and appends side to its
// side list (without checking whether it is there already). Returns the edge.
// Throws std::bad_alloc when the edge already records every side.
template <class Graph>
EdgeOf<Graph> relateOnSide(Graph& graph, VertexOf<Graph> parent, VertexOf<Graph> child, Side side)
{
    EdgeOf<Graph> const edge = boost::add_edge(parent, child, graph).first;
    graph[edge].sides.push_back(side);
    return edge;
}

} // namespace comparisons
