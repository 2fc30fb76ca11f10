#pragma once

#include "comparisons/graph/comparison_graph.hpp"
#include "comparisons/graph/edit_graph.hpp"

#include <cstddef>

namespace comparisons {

// Compares what lies below a vertex of a node graph, given the vertex's edit,
// and returns it as a graph of its own.
template <std::size_t N>
class SubgraphComparator {
public:
    virtual bool isApplicable(NodeEdit<N> const& edit) = 0;
    virtual ComparisonGraph<N> compare(NodeEdit<N> const& edit) = 0;
    virtual ~SubgraphComparator() = default;
};

} // namespace comparisons
