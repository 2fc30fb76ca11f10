#pragma once

#include "comparisons/core/utilities/side.hpp"
#include "comparisons/graph/edit_graph.hpp"
#include "comparisons/graph/relate.hpp"

#include <boost/graph/adjacency_list.hpp>
#include <boost/range/iterator_range.hpp>

#include <cstddef>
#include <utility>

namespace comparisons {

namespace graph_detail {

template <std::size_t N>
void adoptTopLevelVertices(NodeEditGraph<N>& graph, VertexOf<NodeEditGraph<N>> root)
{
    auto& rootProperties = graph[root];
    for (Side const side : allSides<N>) {
        if (!side(rootProperties.edit))
            continue;
        for (auto const vertex : boost::make_iterator_range(boost::vertices(graph))) {
            bool& topLevel = side(graph[vertex].topLevel);
            if (!topLevel)
                continue;
            topLevel = false;
            relateOnSide(graph, root, vertex, side);
        }
        side(rootProperties.topLevel) = true;
        side(rootProperties.position) = 0;
    }
}

} // namespace graph_detail

// Appends a root vertex holding rootEdit (nodes and flags as given) and, on
// every side where the root has a node, makes each vertex that is top-level
// there a child of the root on that side; the root becomes the only top-level
// vertex of that side, at position 0. Children keep their positions. On a side
// without a root node nothing changes. Returns the root.
template <std::size_t N>
VertexOf<NodeEditGraph<N>> addRootVertex(NodeEditGraph<N>& graph, NodeEdit<N> const& rootEdit)
{
    VertexOf<NodeEditGraph<N>> const root = boost::add_vertex(graph);
    graph[root].edit = rootEdit;
    graph_detail::adoptTopLevelVertices(graph, root);
    return root;
}

// The same with an edit the caller no longer needs: its nodes are moved into
// the root instead of copied.
template <std::size_t N>
VertexOf<NodeEditGraph<N>> addRootVertex(NodeEditGraph<N>& graph, NodeEdit<N>&& rootEdit)
{
    VertexOf<NodeEditGraph<N>> const root = boost::add_vertex(graph);
    graph[root].edit = std::move(rootEdit);
    graph_detail::adoptTopLevelVertices(graph, root);
    return root;
}

} // namespace comparisons
