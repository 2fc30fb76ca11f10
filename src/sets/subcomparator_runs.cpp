#include "sets/subcomparator_runs.hpp"

#include "elements/subgraph_comparator_factories.hpp"

#include <boost/graph/adjacency_list.hpp>

namespace vorda::comparisons::common {

template <std::size_t N>
SubcomparatorRuns<N>::SubcomparatorRuns()
{
    SubgraphComparatorFactoryList<N> factories = getSubgraphComparatorFactories<N>();
    comparators_.reserve(factories.size());
    for (auto& factory : factories)
        comparators_.push_back(factory->create());
}

template <std::size_t N>
SubcomparatorRuns<N>::~SubcomparatorRuns()
{
    for (auto& comparator : comparators_)
        comparator.reset();
}

template <std::size_t N>
void SubcomparatorRuns<N>::graftUnderVertices(::comparisons::NodeEditGraph<N>& graph)
{
    // The end of a vertex list is fixed while vertices are appended, so the
    // walk reaches the grafted vertices as well.
    for (auto vertexIt = boost::vertices(graph).first; vertexIt != boost::vertices(graph).second; ++vertexIt) {
        NodeVertex<N> const vertex = *vertexIt;
        for (auto const& comparator : comparators_) {
            if (comparator->isApplicable(graph[vertex].edit))
                mergeSubgraph(comparator->compare(graph[vertex].edit).graph, graph, vertex);
        }
    }
}

template <std::size_t N>
void SubcomparatorRuns<N>::graftUnderRoot(::comparisons::NodeEditGraph<N>& graph, NodeVertex<N> root)
{
    for (auto const& comparator : comparators_) {
        if (comparator->isApplicable(graph[root].edit))
            mergeRootSubgraph(comparator->compare(graph[root].edit).graph, graph, root);
    }
}

template class SubcomparatorRuns<2>;
template class SubcomparatorRuns<3>;

} // namespace vorda::comparisons::common
