#pragma once

#include "kz/core/handles.hpp"
#include "kz/core/meta/class.hpp"
#include "kz/core/meta/property.hpp"
#include "kz/core/value.hpp"

#include <boost/uuid/uuid.hpp>

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace kz::core {

class AbstractOwnedCollection;
namespace internal {
struct ElementAccess;
}

// What an element factory passes on to the element's constructor.
struct ElementConstruction {
    meta::Class elementClass;
    ModelImpl* model = nullptr;
    boost::uuids::uuid uuid{};
    bool proxy = false;
    std::u16string href;
};

// A model element. Its properties are stored generically, one slot per
// property of its class (inherited ones included); kinds of elements add
// typed accessors on top.
class ModelElementImpl : public RefCounted {
public:
    enum class ReflectionPrivateTag {
        PUBLIC_ACCESS,  // the value users see: element sequences resolve their proxies
        PRIVATE_ACCESS, // the stored value: proxies stay as they are
    };

    explicit ModelElementImpl(ElementConstruction const& construction);
    ~ModelElementImpl() override;

    boost::uuids::uuid const& getUuid() const { return uuid_; }
    // The element's own class (possibly derived from the class of its kind).
    meta::Class const& getClass() const { return class_; }
    // The model the element was made in; empty once that model is gone.
    Model getModel() const;
    // Whether the model holds the element: it finds it by uuid and lists it.
    // False for a proxy and for an element erased or undone.
    bool isInModel() const { return inModel_; }
    // The element that contains this one and the property that holds it;
    // empty handles for a top-level element.
    ModelElement getContainer() const;
    meta::Property getContainingProperty() const;
    bool isProxy() const { return proxy_; }
    // What a proxy stands for; empty for other elements.
    std::u16string const& getHref() const { return href_; }

    // The current value of a property. A property the element's class does
    // not have gives an empty Value of kind 0; a single-valued property
    // gives kind 1, or kind 0 when it is optional and not set (an unset
    // required primitive gives its type's default); a multi-valued property
    // gives kind 2 with its items in collection order.
    virtual Value getPropertyValue(meta::Property const& property, ReflectionPrivateTag const& tag) const;
    // Sets a single-valued property (kind 1), unsets it (kind 0), or replaces
    // the items of a multi-valued property that is not a map (kind 2; kind 0
    // empties it). Throws std::invalid_argument for a property of another
    // class or a value that does not fit the property.
    void setPropertyValue(meta::Property const& property, Value const& value);
    // A single-valued property that holds a value, or a multi-valued one
    // that the element carries (read from its data or filled by code), even
    // when it is empty.
    bool isPropertySet(meta::Property const& property) const;
    // The collection of a multi-valued property. Throws std::invalid_argument
    // for a property that is single-valued or of another class.
    AbstractOwnedCollection& getCollection(meta::Property const& property);
    AbstractOwnedCollection const& getCollection(meta::Property const& property) const;

    // Whether `resolved`, reached through the non-composite `property` of
    // this element, holds this element in the opposite property. True when
    // the property has no opposite.
    bool _inverseContainsThis(ModelElement const& resolved, meta::Property const& property) const;

protected:
    // Typed access for the accessors of element kinds. Reading a property of
    // another class gives the empty value.
    template <class T>
    T const& getAttribute(meta::Property const& property) const
    {
        static T const empty{};
        ValueItem const* item = findItem(property);
        if (item == nullptr) return empty;
        T const* value = std::get_if<T>(item);
        return value != nullptr ? *value : empty;
    }
    template <class T>
    void setAttribute(meta::Property const& property, T const& value)
    {
        storeItem(property, ValueItem(std::in_place_type<T>, value));
    }
    ModelElement getElement(meta::Property const& property) const;
    void setElement(meta::Property const& property, ModelElement const& element);
    template <class C>
    C const& getCollectionAs(meta::Property const& property) const
    {
        return dynamic_cast<C const&>(getCollection(property));
    }
    template <class C>
    C& getCollectionAs(meta::Property const& property)
    {
        return dynamic_cast<C&>(getCollection(property));
    }

private:
    friend struct internal::ElementAccess;

    struct Slot {
        std::optional<ValueItem> item;                     // single-valued
        std::unique_ptr<AbstractOwnedCollection> collection; // multi-valued
    };

    // The slot of a property of the element's class; nullptr for another's.
    Slot const* findSlot(meta::Property const& property) const;
    Slot& slotFor(meta::Property const& property);
    ValueItem const* findItem(meta::Property const& property) const;
    // Sets (or, with no item, unsets) a single-valued slot, checking that the
    // item fits the property; recorded for undo.
    void storeItem(meta::Property const& property, std::optional<ValueItem> item);

    meta::Class class_;
    ModelImpl* model_;
    bool inModel_ = false;
    boost::uuids::uuid uuid_;
    bool proxy_;
    std::u16string href_;
    ModelElementImpl* container_ = nullptr;
    meta::PropertyImpl const* containingProperty_ = nullptr;
    std::vector<Slot> slots_;
    // The model's list of the live elements made for it.
    ModelElementImpl* previousMember_ = nullptr;
    ModelElementImpl* nextMember_ = nullptr;
};

} // namespace kz::core
