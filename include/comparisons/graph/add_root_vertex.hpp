#pragma once

#include "comparisons/core/utilities/side.hpp"
#include "comparisons/graph/edit_graph.hpp"
#include "comparisons/graph/relate.hpp"

#include <boost/container/small_vector.hpp>
#include <boost/graph/adjacency_list.hpp>
#include <boost/range/iterator_range.hpp>

#include <array>
#include <cstddef>
#include <utility>
#include <vector>

namespace comparisons {

namespace graph_detail {

// Makes root the parent of topLevel's vertices on every side where root has a
// node, side by side, each side's in the given order; the root becomes the
// only top-level vertex of that side, at position 0.
template <std::size_t N, class VertexLists>
void adoptVertices(NodeEditGraph<N>& graph, VertexOf<NodeEditGraph<N>> root, VertexLists const& topLevel)
{
    auto& rootProperties = graph[root];
    for (Side const side : allSides<N>) {
        if (!side(rootProperties.edit))
            continue;
        for (auto const vertex : side(topLevel)) {
            side(graph[vertex].topLevel) = false;
            relateOnSide(graph, root, vertex, side);
        }
        side(rootProperties.topLevel) = true;
        side(rootProperties.position) = 0;
    }
}

// One walk over the vertex list finds the top-level vertices of every side;
// the root then adopts them side by side, each side's in vertex order.
template <std::size_t N>
void adoptTopLevelVertices(NodeEditGraph<N>& graph, VertexOf<NodeEditGraph<N>> root)
{
    using Vertex = VertexOf<NodeEditGraph<N>>;
    std::array<boost::container::small_vector<Vertex, 16>, N> topLevel;
    auto const& rootEdit = graph[root].edit;
    for (auto const vertex : boost::make_iterator_range(boost::vertices(graph))) {
        auto const& flags = graph[vertex].topLevel;
        for (Side const side : allSides<N>)
            if (side(rootEdit) && side(flags))
                side(topLevel).push_back(vertex);
    }
    adoptVertices(graph, root, topLevel);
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

// The top-level vertices of every side of a node graph, each side's in
// vertex-list order.
template <std::size_t N>
using TopLevelVertices = std::array<std::vector<VertexOf<NodeEditGraph<N>>>, N>;

// The same with the top-level vertices of every side known already (exactly
// those of the graph, in vertex order), so the vertex list is not walked.
template <std::size_t N>
VertexOf<NodeEditGraph<N>> addRootVertex(NodeEditGraph<N>& graph, NodeEdit<N>&& rootEdit,
                                         TopLevelVertices<N> const& topLevel)
{
    VertexOf<NodeEditGraph<N>> const root = boost::add_vertex(graph);
    graph[root].edit = std::move(rootEdit);
    graph_detail::adoptVertices(graph, root, topLevel);
    return root;
}

} // namespace comparisons
