/*
 * Holds the one instantiation of the requirement parameter comparators.
 */
#include "requirements/requirement_parameter_comparators.hpp"

namespace vorda::comparisons {
// Each line needs its extern twin in the header, which keeps other sources from instantiating the
// same class again.
template class OwnAttributesParameterComparator<vorda::datamodel::RequirementItem, 2>;
template class OwnAttributesParameterComparator<vorda::datamodel::RequirementItem, 3>;
template class OwnAttributesParameterComparator<vorda::datamodel::RequirementSet, 2>;
template class OwnAttributesParameterComparator<vorda::datamodel::RequirementSet, 3>;
} // namespace vorda::comparisons
