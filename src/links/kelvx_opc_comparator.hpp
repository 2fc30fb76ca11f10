#pragma once
// The part comparator of link-set packages.

#include "comparisons/graph/edit_graph.hpp"
#include "sets/set_part_comparator.hpp"

#include <vorda/datamodel/link_set.hpp>

#include <array>
#include <cstddef>

namespace vorda::comparisons::links {

template <std::size_t N>
class kelvxOPCComparator : public common::SetPartComparator<N, vorda::datamodel::LinkSet, kelvxOPCComparator<N>> {
public:
    // The main edit graph of N link sets (side order): a vertex per matched
    // link with its node on each side where it exists and its parameter
    // comparison, every link directly under a root vertex for the sets, which
    // holds the sets' parameter comparison.
    ::comparisons::NodeEditGraph<N> compareLinkSets(std::array<vorda::datamodel::LinkSet, N> const& sets);
};

extern template class kelvxOPCComparator<2>;
extern template class kelvxOPCComparator<3>;

} // namespace vorda::comparisons::links
