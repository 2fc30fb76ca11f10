#pragma once

#include "comparisons/graph/edit_graph.hpp"

#include <boost/any.hpp>

#include <cstddef>

namespace comparisons {

// The result of every compare operation: the node graph, and whatever keeps
// the elements embedded in its nodes alive (empty for partial results).
template <std::size_t N>
struct ComparisonGraph {
    NodeEditGraph<N> graph;
    boost::any keepAlive;
};

} // namespace comparisons
