#pragma once
// The parameter comparators of requirement items and requirement sets: one
// row per attribute that the element's class itself declares.

#include "foundation/own_attributes_parameter_comparator.hpp"

#include <vorda/datamodel/requirement_item.hpp>
#include <vorda/datamodel/requirement_set.hpp>

#include <cstddef>

namespace vorda::comparisons::requirements {

template <std::size_t N>
using RequirementParameterComparator = OwnAttributesParameterComparator<vorda::datamodel::RequirementItem, N>;

template <std::size_t N>
using RequirementSetParameterComparator = OwnAttributesParameterComparator<vorda::datamodel::RequirementSet, N>;

} // namespace vorda::comparisons::requirements

namespace vorda::comparisons {
extern template class OwnAttributesParameterComparator<vorda::datamodel::RequirementItem, 2>;
extern template class OwnAttributesParameterComparator<vorda::datamodel::RequirementItem, 3>;
extern template class OwnAttributesParameterComparator<vorda::datamodel::RequirementSet, 2>;
extern template class OwnAttributesParameterComparator<vorda::datamodel::RequirementSet, 3>;
} // namespace vorda::comparisons
