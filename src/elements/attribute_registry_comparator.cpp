/*
 * Supplies the key and equality functions that AttributeRegistryFamily plugs into the common
 * comparison, and instantiates the family's comparator and factory for two and three sides.
 */
#include "elements/attribute_registry_comparator.hpp"

namespace vorda::comparisons {

std::u16string const& attributeRegistryKey(vorda::datamodel::AttributeRegistry const& registry)
{
    return registry->getKeyText();
}

bool attributeRegistriesEqual(vorda::datamodel::AttributeRegistry const& a,
                              vorda::datamodel::AttributeRegistry const& b)
{
    // MatchByKey only puts registries with one key into a tuple, so within a vertex the integer
    // field decides.
    return a->getKeyText() == b->getKeyText() && a->getIntegerField() == b->getIntegerField();
}

template class ElementComparator<AttributeRegistryFamily, 2>;
template class ElementComparator<AttributeRegistryFamily, 3>;
template class ElementComparatorFactory<AttributeRegistryFamily, 2>;
template class ElementComparatorFactory<AttributeRegistryFamily, 3>;

} // namespace vorda::comparisons
