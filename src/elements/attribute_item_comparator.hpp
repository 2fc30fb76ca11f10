#pragma once
// Attribute items of links and requirement items, matched by their key text.
// Matched items share their key text, so they are never modified: a changed
// value shows in the parameter rows, which cover the attributes of the
// item's own class and of all its superclasses.

#include "elements/class_hierarchy_parameter_comparator.hpp"
#include "elements/element_comparator.hpp"
#include "elements/element_family.hpp"
#include "elements/element_matching.hpp"
#include "elements/parent_access.hpp"

#include "foundation/node_factories.hpp"
#include "foundation/optional_element_hash.hpp"

#include <vorda/datamodel/attribute_item.hpp>
#include <vorda/datamodel/link.hpp>
#include <vorda/datamodel/requirement_item.hpp>

#include <cstddef>
#include <string>
#include <string_view>

namespace vorda::comparisons {

// The item's key text.
std::u16string const& attributeItemKey(vorda::datamodel::AttributeItem const& item);

// Equal key texts.
bool attributeItemsEqual(vorda::datamodel::AttributeItem const& a, vorda::datamodel::AttributeItem const& b);

template <std::size_t N>
using AttributeItemParameterComparator = ClassHierarchyParameterComparator<vorda::datamodel::AttributeItem, N>;

struct AttributeItemFamily : ElementFamilyDefaults<vorda::datamodel::AttributeItem> {
    using Parents = OwnedBy<vorda::datamodel::AttributeItem,
                            ParentAccess<vorda::datamodel::Link, &vorda::datamodel::LinkImpl::hasAttributeItems,
                                         &vorda::datamodel::LinkImpl::getAttributeItems>,
                            ParentAccess<vorda::datamodel::RequirementItem,
                                         &vorda::datamodel::RequirementItemImpl::hasAttributeItems,
                                         &vorda::datamodel::RequirementItemImpl::getAttributeItems>>;
    using Matching = MatchByKey<&attributeItemKey>;
    static auto equalityTest() { return &attributeItemsEqual; }
    static auto nodeMaker() { return &datamodel::makeNode<vorda::datamodel::AttributeItem>; }
    using GroupingRoot = GroupingRootOf<vorda::datamodel::AttributeItem>;
    static constexpr std::string_view listName = "attribute items";
    template <std::size_t N>
    using ParameterComparator = AttributeItemParameterComparator<N>;
};

template <std::size_t N>
using AttributeItemComparator = ElementComparator<AttributeItemFamily, N>;
template <std::size_t N>
using AttributeItemComparatorFactory = ElementComparatorFactory<AttributeItemFamily, N>;

extern template class ElementComparator<AttributeItemFamily, 2>;
extern template class ElementComparator<AttributeItemFamily, 3>;
extern template class ElementComparatorFactory<AttributeItemFamily, 2>;
extern template class ElementComparatorFactory<AttributeItemFamily, 3>;

} // namespace vorda::comparisons
