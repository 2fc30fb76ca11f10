/*
 * Holds the one instantiation of the link and link-set parameter comparators.
 */
#include "links/link_parameter_comparators.hpp"

namespace vorda::comparisons {
// These stand outside the links namespace because an explicit instantiation must be in a namespace
// enclosing its template.
template class OwnAttributesParameterComparator<vorda::datamodel::Link, 2>;
template class OwnAttributesParameterComparator<vorda::datamodel::Link, 3>;
template class OwnAttributesParameterComparator<vorda::datamodel::LinkSet, 2>;
template class OwnAttributesParameterComparator<vorda::datamodel::LinkSet, 3>;
} // namespace vorda::comparisons
