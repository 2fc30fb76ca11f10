#pragma once
// The fixed, ordered list of the element families' factories that the set
// drivers run below every vertex.

#include "elements/subgraph_comparator_factory.hpp"

#include <cstddef>
#include <memory>
#include <vector>

namespace vorda::comparisons {

template <std::size_t N>
using SubgraphComparatorFactoryList = std::vector<std::unique_ptr<SubgraphComparatorFactory<N>>>;

// One new factory per family, in this order: link sources, link
// destinations, comments, keywords, attribute items, attribute registries.
// The order is the order of a vertex's grafted subgraphs.
template <std::size_t N>
SubgraphComparatorFactoryList<N> getSubgraphComparatorFactories();

// Instantiated for N = 2 and N = 3.

} // namespace vorda::comparisons
