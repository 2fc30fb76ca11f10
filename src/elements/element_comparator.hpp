#pragma once
// The sub-comparator and the factory of an element family: the common
// element subgraph comparison with the family's choices. Neither holds state.

#include "elements/element_subgraph_comparison.hpp"
#include "elements/subgraph_comparator_factory.hpp"

#include "comparisons/subgraph_comparator.hpp"

#include <cstddef>
#include <memory>

namespace vorda::comparisons {

template <class Family, std::size_t N>
class ElementComparator : public ::comparisons::SubgraphComparator<N> {
public:
    bool isApplicable(::comparisons::NodeEdit<N> const& edit) override { return familyApplies<Family, N>(edit); }

    // Called only where isApplicable answered true for the same edit.
    ::comparisons::ComparisonGraph<N> compare(::comparisons::NodeEdit<N> const& edit) override
    {
        return compareFamilyElements<Family, N>(edit);
    }
};

template <class Family, std::size_t N>
class ElementComparatorFactory : public SubgraphComparatorFactory<N> {
public:
    std::unique_ptr<::comparisons::SubgraphComparator<N>> create() override
    {
        return std::make_unique<ElementComparator<Family, N>>();
    }
};

} // namespace vorda::comparisons
