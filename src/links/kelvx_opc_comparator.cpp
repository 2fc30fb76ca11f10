/*
 * Ties the link choices to the shared set driver.
 */
#include "links/kelvx_opc_comparator.hpp"

#include "sets/set_comparison_driver.hpp"
#include "links/link_set_choices.hpp"

namespace vorda::comparisons::links {

template <std::size_t N>
::comparisons::NodeEditGraph<N> kelvxOPCComparator<N>::compareLinkSets(std::array<vorda::datamodel::LinkSet, N> const& sets)
{
    return common::compareSets<LinkSetChoices, N>(sets);
}

// The driver is included only here, so a side count other than 2 or 3 would not link.
template class kelvxOPCComparator<2>;
template class kelvxOPCComparator<3>;

} // namespace vorda::comparisons::links
