#pragma once
// Gives the vertices of a typed edit graph their parameter comparisons.

#include <boost/graph/adjacency_list.hpp>
#include <boost/range/iterator_range.hpp>

namespace vorda::comparisons {

// For each vertex in vertex-list order to which the comparator applies, the
// comparator's (already satisfied) result becomes the vertex's parameters.
template <class Graph, class ParameterComparator>
void storeParameterComparisons(Graph& graph, ParameterComparator& comparator)
{
    for (auto const vertex : boost::make_iterator_range(boost::vertices(graph))) {
        auto& properties = graph[vertex];
        if (comparator.isApplicable(properties.edit))
            properties.parameters = comparator.compare(properties.edit).share();
    }
}

} // namespace vorda::comparisons
