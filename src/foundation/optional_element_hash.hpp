#pragma once
// Hashing of optional per-side values, as the element-to-vertex maps of the
// typed edit graphs key them. An empty optional hashes to 0x12345678; a
// present value by the value hash: for data-model handles the uuid hash of
// the element (0 for a handle that holds none). Equality stays that of
// boost::optional: both empty, or both present and equal, which for handles
// means the same element object (handle identity, not equal content).

#include <kz/core/model_element.hpp>
#include <kz/core/services/hashers/kzc_hasher.hpp>

#include <boost/optional.hpp>
#include <boost/uuid/uuid.hpp>

#include <cstddef>
#include <functional>

namespace vorda::datamodel {
class RequirementSet;
class RequirementItem;
class LinkSet;
class Link;
class LinkType;
class LinkableItem;
class Reference;
class Comment;
class AttributeItem;
class AttributeRegistry;
} // namespace vorda::datamodel

namespace vorda::comparisons {

// An element handle by its element's uuid; 0 for an empty handle.
struct ElementUuidHash {
    template <class Handle>
    std::size_t operator()(Handle const& element) const
    {
        if (!element)
            return 0;
        return kz::core::services::hashers::KZCHasher<boost::uuids::uuid>()(element->getUuid());
    }
};

template <class T, class ValueHash = ElementUuidHash>
struct OptionalHash {
    static constexpr std::size_t emptyHash = 0x12345678;

    std::size_t operator()(boost::optional<T> const& value) const { return value ? ValueHash()(*value) : emptyHash; }
};

} // namespace vorda::comparisons

// The standard hash of an optional data-model handle is the element hash
// above (boost::optional's own would hash the handle type, which has none).
#define VORDA_OPTIONAL_ELEMENT_HASH(Kind)                                                                              \
    template <>                                                                                                        \
    struct hash<boost::optional<vorda::datamodel::Kind>> : vorda::comparisons::OptionalHash<vorda::datamodel::Kind> {};

namespace std {

VORDA_OPTIONAL_ELEMENT_HASH(RequirementSet)
VORDA_OPTIONAL_ELEMENT_HASH(RequirementItem)
VORDA_OPTIONAL_ELEMENT_HASH(LinkSet)
VORDA_OPTIONAL_ELEMENT_HASH(Link)
VORDA_OPTIONAL_ELEMENT_HASH(LinkType)
VORDA_OPTIONAL_ELEMENT_HASH(LinkableItem)
VORDA_OPTIONAL_ELEMENT_HASH(Reference)
VORDA_OPTIONAL_ELEMENT_HASH(Comment)
VORDA_OPTIONAL_ELEMENT_HASH(AttributeItem)
VORDA_OPTIONAL_ELEMENT_HASH(AttributeRegistry)
} // namespace std

#undef VORDA_OPTIONAL_ELEMENT_HASH
