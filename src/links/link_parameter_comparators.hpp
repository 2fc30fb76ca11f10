#pragma once
// The parameter comparators of links and link sets: one row per attribute
// that the element's class itself declares.

#include "foundation/own_attributes_parameter_comparator.hpp"

#include <vorda/datamodel/link.hpp>
#include <vorda/datamodel/link_set.hpp>

#include <cstddef>

namespace vorda::comparisons::links {

template <std::size_t N>
using LinkParameterComparator = OwnAttributesParameterComparator<vorda::datamodel::Link, N>;

template <std::size_t N>
using LinkSetParameterComparator = OwnAttributesParameterComparator<vorda::datamodel::LinkSet, N>;

} // namespace vorda::comparisons::links

namespace vorda::comparisons {
extern template class OwnAttributesParameterComparator<vorda::datamodel::Link, 2>;
extern template class OwnAttributesParameterComparator<vorda::datamodel::Link, 3>;
extern template class OwnAttributesParameterComparator<vorda::datamodel::LinkSet, 2>;
extern template class OwnAttributesParameterComparator<vorda::datamodel::LinkSet, 3>;
} // namespace vorda::comparisons
