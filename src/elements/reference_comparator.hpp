#pragma once
// Link destinations: the destination of each side's link, paired below the link.

#include "elements/element_comparator.hpp"
#include "elements/link_end_family.hpp"

#include <vorda/datamodel/reference.hpp>
#include <vorda/datamodel/link.hpp>

#include <cstddef>
#include <string_view>

namespace vorda::comparisons {

struct ReferenceFamily : LinkEndFamily<vorda::datamodel::Reference, &vorda::datamodel::LinkImpl::getDest> {
    static constexpr std::string_view listName = "link destinations";
};

template <std::size_t N>
using ReferenceComparator = ElementComparator<ReferenceFamily, N>;
template <std::size_t N>
using ReferenceParameterComparator = OwnAttributesParameterComparator<vorda::datamodel::Reference, N>;
template <std::size_t N>
using ReferenceComparatorFactory = ElementComparatorFactory<ReferenceFamily, N>;

extern template class ElementComparator<ReferenceFamily, 2>;
extern template class ElementComparator<ReferenceFamily, 3>;
extern template class ElementComparatorFactory<ReferenceFamily, 2>;
extern template class ElementComparatorFactory<ReferenceFamily, 3>;

} // namespace vorda::comparisons
