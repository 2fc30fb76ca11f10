/*
 * Creates the sub-comparators once and then uses them in two separate passes, one over the
 * vertices of a graph and one for its root. Both passes ask isApplicable before compare, and leave
 * the placing of the result to the merge functions.
 */
#include "sets/subcomparator_runs.hpp"

#include "elements/subgraph_comparator_factories.hpp"

#include "comparisons/core/utilities/side.hpp"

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
    // A vector does not promise in which order it destroys its elements, so list order has to be
    // forced by resetting them one by one.
    for (auto& comparator : comparators_)
        comparator.reset();
}

template <std::size_t N>
::comparisons::TopLevelVertices<N> SubcomparatorRuns<N>::graftUnderVertices(::comparisons::NodeEditGraph<N>& graph)
{
    ::comparisons::TopLevelVertices<N> topLevel;
    // The end of a vertex list is fixed while vertices are appended, so the
    // walk reaches the grafted vertices as well.
    for (auto vertexIt = boost::vertices(graph).first; vertexIt != boost::vertices(graph).second; ++vertexIt) {
        NodeVertex<N> const vertex = *vertexIt;
        auto const& properties = graph[vertex];
        if (mayOwnFamilyElements<N>(properties.edit)) {
            for (auto const& comparator : comparators_) {
                if (comparator->isApplicable(properties.edit))
                    mergeSubgraph(comparator->compare(properties.edit).graph, graph, vertex);
            }
        }
        // Read only after this vertex's merges. Vertices they append stand later in the list and
        // have lost their flag on each side where they were adopted, so they are collected only
        // for sides where they are still top-level.
        for (::comparisons::Side const side : ::comparisons::allSides<N>)
            if (side(properties.topLevel))
                side(topLevel).push_back(vertex);
    }
    return topLevel;
}

template <std::size_t N>
void SubcomparatorRuns<N>::graftUnderRoot(::comparisons::NodeEditGraph<N>& graph, NodeVertex<N> root)
{
    // Each result goes before the children already there, so later sub-comparators end up first:
    // if one yields two children and the next yields one, the latter gets position 0 and the
    // earlier two move to 1 and 2.
    for (auto const& comparator : comparators_) {
        if (comparator->isApplicable(graph[root].edit))
            mergeRootSubgraph(comparator->compare(graph[root].edit).graph, graph, root);
    }
}

template class SubcomparatorRuns<2>;
template class SubcomparatorRuns<3>;

} // namespace vorda::comparisons::common
