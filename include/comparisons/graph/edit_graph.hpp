#pragma once

#include "comparisons/core/edit_traits.hpp"
#include "comparisons/core/node.hpp"
#include "comparisons/core/stateful_edit.hpp"
#include "comparisons/graph/edit_properties.hpp"
#include "comparisons/graph/edit_relationships.hpp"

#include <boost/graph/adjacency_list.hpp>
#include <boost/optional.hpp>

#include <cstddef>

namespace comparisons {

// An edit graph over the edit type E. Vertices live in a list: they keep their
// insertion order, their descriptors stay valid while vertices are added, and a
// walk over the list reaches vertices appended during the walk. Out-edges form
// a set, so one edge at most joins a parent to a child. In-edges can be walked
// too, and every edge also stands in one list in the order it was added.
template <class E>
using EditGraph = boost::adjacency_list<boost::setS,
                                        boost::listS,
                                        boost::bidirectionalS,
                                        graph_detail::EditProperties<E>,
                                        graph_detail::EditRelationships<num_sides<E>()>,
                                        boost::no_property,
                                        boost::listS>;

// The edit of a vertex of a node graph: an optional node per side.
template <std::size_t N>
using NodeEdit = StatefulEdit<boost::optional<Node>, N>;

// The node form of an edit graph, as the host receives it.
template <std::size_t N>
using NodeEditGraph = EditGraph<NodeEdit<N>>;

template <class Graph>
using VertexOf = typename boost::graph_traits<Graph>::vertex_descriptor;

template <class Graph>
using EdgeOf = typename boost::graph_traits<Graph>::edge_descriptor;

} // namespace comparisons
