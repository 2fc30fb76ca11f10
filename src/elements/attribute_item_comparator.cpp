/*
 * Defines the key and equality functions that AttributeItemFamily plugs into the comparator
 * templates, and instantiates those templates.
 */
#include "elements/attribute_item_comparator.hpp"

namespace vorda::comparisons {

std::u16string const& attributeItemKey(vorda::datamodel::AttributeItem const& item)
{
    return item->getKeyText();
}

bool attributeItemsEqual(vorda::datamodel::AttributeItem const& a, vorda::datamodel::AttributeItem const& b)
{
    return a->getKeyText() == b->getKeyText();
}

// These match the extern declarations in the header; an N declared there but not instantiated here
// would fail to link.
template class ElementComparator<AttributeItemFamily, 2>;
template class ElementComparator<AttributeItemFamily, 3>;
template class ElementComparatorFactory<AttributeItemFamily, 2>;
template class ElementComparatorFactory<AttributeItemFamily, 3>;

} // namespace vorda::comparisons
