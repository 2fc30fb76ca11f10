#pragma once
// Makes the sub-comparator of one element family. The drivers obtain one
// sub-comparator of every family through these factories, so they need not
// know the families.

#include "comparisons/subgraph_comparator.hpp"

#include <cstddef>
#include <memory>

namespace vorda::comparisons {

template <std::size_t N>
class SubgraphComparatorFactory {
public:
    // A newly allocated sub-comparator of the factory's family.
    virtual std::unique_ptr<::comparisons::SubgraphComparator<N>> create() = 0;
    virtual ~SubgraphComparatorFactory() = default;
};

} // namespace vorda::comparisons
