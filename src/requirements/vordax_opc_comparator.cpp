/*
 * Ties the requirement choices to the shared set driver.
 */
#include "requirements/vordax_opc_comparator.hpp"

#include "sets/set_comparison_driver.hpp"
#include "requirements/requirement_set_choices.hpp"

namespace vorda::comparisons::requirements {

template <std::size_t N>
::comparisons::NodeEditGraph<N>
vordaxOPCComparator<N>::compareRequirementSets(std::array<vorda::datamodel::RequirementSet, N> const& sets)
{
    return common::compareSets<RequirementSetChoices, N>(sets);
}

// Callers see only the declaration of compareRequirementSets, so each side count in use must be
// instantiated here.
template class vordaxOPCComparator<2>;
template class vordaxOPCComparator<3>;

} // namespace vorda::comparisons::requirements
