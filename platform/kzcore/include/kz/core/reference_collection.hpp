#pragma once

#include "kz/core/abstract_owned_collection.hpp"

#include <cstdint>
#include <functional>
#include <string>
#include <variant>

namespace kz::core {

// Base of the collections that hold elements.
class ReferenceCollection : public AbstractOwnedCollection {
public:
    // The element a stored proxy stands for: for an href "#" and a uuid, the
    // element of the owner's model with that uuid; an empty handle for any
    // other href, an unknown uuid, or an element that is not a proxy.
    ModelElement resolveProxy(ModelElement const& stored) const;
    // Whether the collection owns (contains) its elements.
    bool isComposite() const;
    // Whether the collection holds the element itself (proxies unresolved).
    virtual bool contains(ModelElement const& element) const = 0;
    // Calls `visit` for each element in collection order; sequences resolve
    // proxies as their iterators do.
    virtual void forEachElement(std::function<void(ModelElement const&)> const& visit) const = 0;
    // The same for the elements as stored: proxies stay unresolved.
    virtual void forEachStoredElement(std::function<void(ModelElement const&)> const& visit) const = 0;

protected:
    using AbstractOwnedCollection::AbstractOwnedCollection;

    // Checks an element about to be added. Throws std::invalid_argument for
    // an empty element, one whose class does not fit the property, one of
    // another model, one contained elsewhere (composite), or one the model
    // does not hold while the owner is in the model. False when the
    // collection holds the element already: such an append adds nothing.
    // Where the property's opposite is single-valued, "holds" is read from
    // the element's opposite property.
    bool admit(ModelElement const& element) const;
    // After an element was added: a composite collection becomes its container.
    void adopt(ModelElement const& element);
    // After an element was removed: an element this collection contained
    // leaves its container and, with its contents, the model.
    void release(ModelElement const& element);
    // After a stored proxy was replaced by what it resolved to.
    void forgetProxy(ModelElement const& proxy) const;
    // When the items are dropped (see dropItems): an element this collection
    // contains leaves it as its container.
    void disown(ModelElement const& element) const noexcept;
    // The part of the proxy rule that does not depend on the element type:
    // true when `resolved` must not replace the stored proxy because it is
    // itself a proxy, or because this non-composite collection's owner does
    // not pass _inverseContainsThis for it.
    bool keepsProxyFor(ModelElement const& resolved) const;
};

// The generic face of ElementSequence<T>.
class AbstractElementSequence : public ReferenceCollection {
public:
    // Appends an element of any handle type; std::invalid_argument when it
    // is not of the sequence's element type.
    virtual void appendElement(ModelElement const& element) = 0;

protected:
    using ReferenceCollection::ReferenceCollection;
};

// The key of a map-valued property, as generic code passes it.
using MapKey = std::variant<std::int32_t, std::u16string>;

// The generic face of ElementMap<K, V>.
class AbstractElementMap : public ReferenceCollection {
public:
    virtual bool containsKey(MapKey const& key) const = 0;
    // Inserts under the key; false when the key is taken or the map holds the
    // element. std::invalid_argument for a key or element of the wrong kind.
    virtual bool insertElement(MapKey key, ModelElement const& element) = 0;

protected:
    using ReferenceCollection::ReferenceCollection;
};

} // namespace kz::core
