/*
 * Compares two or three requirement sets held in memory. Each overload packs its arguments into an
 * array and names the comparator and the driver member, which compareSetsInMemory then runs.
 */
#include "vorda/comparisons/compare.hpp"

#include "sets/in_memory_comparison.hpp"
#include "requirements/vordax_opc_comparator.hpp"

namespace vorda::comparisons::requirements {

using vorda::datamodel::RequirementSet;

::comparisons::ComparisonGraph<2> compareVordax(RequirementSet const& first, RequirementSet const& second)
{
    return common::compareSetsInMemory<vordaxOPCComparator<2>>(std::array<RequirementSet, 2>{first, second},
                                                       &vordaxOPCComparator<2>::compareRequirementSets);
}

::comparisons::ComparisonGraph<3> compareVordax(RequirementSet const& base, RequirementSet const& mine,
                                                RequirementSet const& theirs)
{
    // The array order fixes the side numbers of the result: base is 0, mine 1 and theirs 2.
    return common::compareSetsInMemory<vordaxOPCComparator<3>>(std::array<RequirementSet, 3>{base, mine, theirs},
                                                       &vordaxOPCComparator<3>::compareRequirementSets);
}

} // namespace vorda::comparisons::requirements
