/*
 * Compares two or three link sets the caller already holds by running compareLinkSets on them
 * directly, so no package is read.
 */
#include "vorda/comparisons/compare.hpp"

#include "sets/in_memory_comparison.hpp"
#include "links/kelvx_opc_comparator.hpp"

namespace vorda::comparisons::links {

using vorda::datamodel::LinkSet;

::comparisons::ComparisonGraph<2> compareKelvx(LinkSet const& first, LinkSet const& second)
{
    // The array type is spelled out because a braced list alone would not let the compiler deduce
    // Set and N.
    return common::compareSetsInMemory<kelvxOPCComparator<2>>(std::array<LinkSet, 2>{first, second},
                                                      &kelvxOPCComparator<2>::compareLinkSets);
}

::comparisons::ComparisonGraph<3> compareKelvx(LinkSet const& base, LinkSet const& mine, LinkSet const& theirs)
{
    return common::compareSetsInMemory<kelvxOPCComparator<3>>(std::array<LinkSet, 3>{base, mine, theirs},
                                                      &kelvxOPCComparator<3>::compareLinkSets);
}

} // namespace vorda::comparisons::links
