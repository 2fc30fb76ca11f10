#pragma once

#include <boost/graph/adjacency_list.hpp>

namespace comparisons::graph_detail {

// Moving vertices and edges between graphs whose vertices and edges both live
// in lists, without copying them. The graph library's own swap (and its move,
// which falls back to the copy) copies every vertex and edge. A list graph
// keeps its vertices and its edge list in two std::lists; their nodes, and so
// every vertex descriptor, every out- and in-edge set and every edge's
// iterator into the edge list, stay valid when the nodes pass to another list
// by swap or splice.
template <class OutEdges, class Directed, class VertexProperty, class EdgeProperty>
using ListGraph = boost::adjacency_list<OutEdges, boost::listS, Directed, VertexProperty, EdgeProperty,
                                        boost::no_property, boost::listS>;

// Exchanges the vertices and edges of a and b, in constant time.
template <class OutEdges, class Directed, class VertexProperty, class EdgeProperty>
void swapListGraphs(ListGraph<OutEdges, Directed, VertexProperty, EdgeProperty>& a,
                    ListGraph<OutEdges, Directed, VertexProperty, EdgeProperty>& b) noexcept
{
    a.m_vertices.swap(b.m_vertices);
    a.m_edges.swap(b.m_edges);
}

// Moves every vertex of `from` to the end of the vertex list of `into` and
// every edge of `from` to the end of its edge list, both in their order, in
// constant time; `from` is left empty. The vertices keep their descriptors,
// so each is its own "copy".
template <class OutEdges, class Directed, class VertexProperty, class EdgeProperty>
void spliceListGraph(ListGraph<OutEdges, Directed, VertexProperty, EdgeProperty>& from,
                     ListGraph<OutEdges, Directed, VertexProperty, EdgeProperty>& into) noexcept
{
    into.m_vertices.splice(into.m_vertices.end(), from.m_vertices);
    into.m_edges.splice(into.m_edges.end(), from.m_edges);
}

} // namespace comparisons::graph_detail
