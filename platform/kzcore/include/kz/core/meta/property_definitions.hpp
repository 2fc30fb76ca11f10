#pragma once

// Builders of the common lines of a class table, e.g.
//   attribute<std::int32_t>(u"number"),
//   attributeSequence<std::u16string>(u"keywords"),
//   containmentSequence<RequirementItem>(u"children"),
//   containmentMap<std::u16string, AttributeItem>(u"attributeItems"),
//   reference<LinkType>(u"linkType"),
// where element types are handle types with a static metaClass().

#include "kz/core/element_map.hpp"
#include "kz/core/element_sequence.hpp"
#include "kz/core/meta/property.hpp"
#include "kz/core/primitive_sequence.hpp"
#include "kz/core/primitive_value_traits.hpp"

#include <cstdint>
#include <memory>
#include <string>
#include <type_traits>

namespace kz::core::meta {

// Lower bounds of single-valued properties.
inline constexpr std::int32_t Optional = 0;
inline constexpr std::int32_t Required = 1;

namespace detail {

template <class Collection>
CollectionFactory collectionFactory()
{
    return [](ModelElementImpl* owner, Property const& property) -> std::unique_ptr<AbstractOwnedCollection> {
        return std::make_unique<Collection>(owner, property);
    };
}

template <class ElementHandle>
std::function<Type()> classOf()
{
    return [] { return Type(ElementHandle::metaClass()); };
}

inline PropertyDefinition single(std::u16string name, std::function<Type()> type, PropertyRole role,
                                 std::int32_t lower, std::u16string opposite = {})
{
    PropertyDefinition definition;
    definition.name = std::move(name);
    definition.type = std::move(type);
    definition.role = role;
    definition.lower = lower;
    definition.upper = 1;
    definition.opposite = std::move(opposite);
    return definition;
}

inline PropertyDefinition many(std::u16string name, std::function<Type()> type, PropertyRole role, bool ordered,
                               MapKeyKind mapKey, CollectionFactory factory, std::u16string opposite = {})
{
    PropertyDefinition definition;
    definition.name = std::move(name);
    definition.type = std::move(type);
    definition.role = role;
    definition.lower = 0;
    definition.upper = Unbounded;
    definition.ordered = ordered;
    definition.mapKey = mapKey;
    definition.opposite = std::move(opposite);
    definition.collectionFactory = std::move(factory);
    return definition;
}

} // namespace detail

// A single primitive value of type T (see PrimitiveValueTraits).
template <class T>
PropertyDefinition attribute(std::u16string name, std::int32_t lower = Required)
{
    return detail::single(std::move(name), [] { return PrimitiveValueTraits<T>::type(); }, PropertyRole::Attribute,
                          lower);
}

// An ordered sequence of primitive values, kept in a PrimitiveSequence<T>.
template <class T>
PropertyDefinition attributeSequence(std::u16string name)
{
    return detail::many(std::move(name), [] { return PrimitiveValueTraits<T>::type(); }, PropertyRole::Attribute,
                        true, MapKeyKind::None, detail::collectionFactory<PrimitiveSequence<T>>());
}

// One contained element.
template <class ElementHandle>
PropertyDefinition containment(std::u16string name, std::int32_t lower = Optional)
{
    return detail::single(std::move(name), detail::classOf<ElementHandle>(), PropertyRole::Containment, lower);
}

// Contained elements in order, kept in an ElementSequence.
template <class ElementHandle>
PropertyDefinition containmentSequence(std::u16string name)
{
    return detail::many(std::move(name), detail::classOf<ElementHandle>(), PropertyRole::Containment, true,
                        MapKeyKind::None, detail::collectionFactory<ElementSequence<ElementHandle>>());
}

// Contained elements by key, kept in an ElementMap.
template <class Key, class ElementHandle>
PropertyDefinition containmentMap(std::u16string name)
{
    MapKeyKind const key = std::is_same_v<Key, std::u16string> ? MapKeyKind::Text : MapKeyKind::Integer;
    return detail::many(std::move(name), detail::classOf<ElementHandle>(), PropertyRole::Containment, false, key,
                        detail::collectionFactory<ElementMap<Key, ElementHandle>>());
}

// A reference to one element owned elsewhere.
template <class ElementHandle>
PropertyDefinition reference(std::u16string name, std::int32_t lower = Optional, std::u16string opposite = {})
{
    return detail::single(std::move(name), detail::classOf<ElementHandle>(), PropertyRole::Reference, lower,
                          std::move(opposite));
}

// References in order, kept in an ElementSequence.
template <class ElementHandle>
PropertyDefinition referenceSequence(std::u16string name, std::u16string opposite = {})
{
    return detail::many(std::move(name), detail::classOf<ElementHandle>(), PropertyRole::Reference, true,
                        MapKeyKind::None, detail::collectionFactory<ElementSequence<ElementHandle>>(),
                        std::move(opposite));
}

} // namespace kz::core::meta
