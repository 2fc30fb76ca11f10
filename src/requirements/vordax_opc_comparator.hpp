#pragma once
// The part comparator of requirement-set packages.

#include "comparisons/graph/edit_graph.hpp"
#include "sets/set_part_comparator.hpp"

#include <vorda/datamodel/requirement_set.hpp>

#include <array>
#include <cstddef>

namespace vorda::comparisons::requirements {

template <std::size_t N>
class vordaxOPCComparator
    : public common::SetPartComparator<N, vorda::datamodel::RequirementSet, vordaxOPCComparator<N>> {
public:
    // The main edit graph of N requirement sets (side order): a vertex per
    // matched item with its node on each side where it exists, the item
    // hierarchy of every side as edges, each item's parameter comparison, all
    // under a root vertex for the sets with the sets' parameter comparison.
    ::comparisons::NodeEditGraph<N> compareRequirementSets(std::array<vorda::datamodel::RequirementSet, N> const& sets);
};

extern template class vordaxOPCComparator<2>;
extern template class vordaxOPCComparator<3>;

} // namespace vorda::comparisons::requirements
