/*
 * Turns the shared link-end family into the comparison of link sources by giving it the link's
 * getSource. LinkEndFamily brings the owner test, the pairing and the node maker, so only the list
 * name is added here.
 */
#pragma once
// Link sources: the source of each side's link, paired below the link.

#include "elements/element_comparator.hpp"
#include "elements/link_end_family.hpp"

#include <vorda/datamodel/linkable_item.hpp>
#include <vorda/datamodel/link.hpp>

#include <cstddef>
#include <string_view>

namespace vorda::comparisons {

// Sources X and Y on two sides still form one vertex, since PairByRole ignores their content; a
// link without a source leaves its side empty.
struct LinkableItemFamily : LinkEndFamily<vorda::datamodel::LinkableItem, &vorda::datamodel::LinkImpl::getSource> {
    static constexpr std::string_view listName = "link sources";
};

template <std::size_t N>
using LinkableItemComparator = ElementComparator<LinkableItemFamily, N>;
template <std::size_t N>
using LinkableItemParameterComparator = OwnAttributesParameterComparator<vorda::datamodel::LinkableItem, N>;
template <std::size_t N>
using LinkableItemComparatorFactory = ElementComparatorFactory<LinkableItemFamily, N>;

extern template class ElementComparator<LinkableItemFamily, 2>;
extern template class ElementComparator<LinkableItemFamily, 3>;
extern template class ElementComparatorFactory<LinkableItemFamily, 2>;
extern template class ElementComparatorFactory<LinkableItemFamily, 3>;

} // namespace vorda::comparisons
