/*
 * Plugs attribute registries into the common element comparison through a family struct that
 * ElementComparator and its factory take as template argument. For an edit, isApplicable asks
 * Parents whether some side's node owns a registry. Then compare collects each side's registries
 * through Parents, forms tuples through Matching, and applies the parameter comparator, the
 * equality test and the node maker to the resulting vertices.
 */
#pragma once
// Attribute registries of requirement sets and link sets, matched by their
// key text and modified when their integer field differs. The parameter rows
// cover the attributes of the registry's own class and of all its
// superclasses.

#include "elements/class_hierarchy_parameter_comparator.hpp"
#include "elements/element_comparator.hpp"
#include "elements/element_family.hpp"
#include "elements/element_matching.hpp"
#include "elements/parent_access.hpp"

#include "foundation/node_factories.hpp"
#include "foundation/optional_element_hash.hpp"

#include <vorda/datamodel/attribute_registry.hpp>
#include <vorda/datamodel/link_set.hpp>
#include <vorda/datamodel/requirement_set.hpp>

#include <cstddef>
#include <string>
#include <string_view>

namespace vorda::comparisons {

// The registry's key text.
std::u16string const& attributeRegistryKey(vorda::datamodel::AttributeRegistry const& registry);

// Equal key texts and equal integer fields.
bool attributeRegistriesEqual(vorda::datamodel::AttributeRegistry const& a,
                              vorda::datamodel::AttributeRegistry const& b);

// The rows follow the first side that holds a registry: with side 0 empty, the class hierarchy of
// side 1's registry supplies the rows for every side.
template <std::size_t N>
using AttributeRegistryParameterComparator =
    ClassHierarchyParameterComparator<vorda::datamodel::AttributeRegistry, N>;

// Tuples form by key text, while the vertex map inherited from ElementFamilyDefaults finds
// elements by identity, so distinct registry objects of two sides can share one vertex.
struct AttributeRegistryFamily : ElementFamilyDefaults<vorda::datamodel::AttributeRegistry> {
    using Parents = OwnedBy<vorda::datamodel::AttributeRegistry,
                            ParentAccess<vorda::datamodel::LinkSet,
                                         &vorda::datamodel::LinkSetImpl::hasAttributeRegistry,
                                         &vorda::datamodel::LinkSetImpl::getAttributeRegistry>,
                            ParentAccess<vorda::datamodel::RequirementSet,
                                         &vorda::datamodel::RequirementSetImpl::hasAttributeRegistry,
                                         &vorda::datamodel::RequirementSetImpl::getAttributeRegistry>>;
    using Matching = MatchByKey<&attributeRegistryKey>;
    // Key "A" with integer 1 on one side and 2 on the other gives one modified vertex; "A" against
    // "B" gives two vertices, each held by one side.
    static auto equalityTest() { return &attributeRegistriesEqual; }
    static auto nodeMaker() { return &datamodel::makeNode<vorda::datamodel::AttributeRegistry>; }
    using GroupingRoot = GroupingRootOf<vorda::datamodel::AttributeRegistry>;
    static constexpr std::string_view listName = "attribute registries";
    template <std::size_t N>
    using ParameterComparator = AttributeRegistryParameterComparator<N>;
};

template <std::size_t N>
using AttributeRegistryComparator = ElementComparator<AttributeRegistryFamily, N>;
template <std::size_t N>
using AttributeRegistryComparatorFactory = ElementComparatorFactory<AttributeRegistryFamily, N>;

// Files including this header reuse the instantiations of the .cpp; another N would still be
// instantiated where it is used.
extern template class ElementComparator<AttributeRegistryFamily, 2>;
extern template class ElementComparator<AttributeRegistryFamily, 3>;
extern template class ElementComparatorFactory<AttributeRegistryFamily, 2>;
extern template class ElementComparatorFactory<AttributeRegistryFamily, 3>;

} // namespace vorda::comparisons
