#pragma once

#include "kz/core/handles.hpp"
#include "kz/core/meta/class.hpp"
#include "kz/core/meta/property.hpp"
#include "kz/core/value.hpp"

#include <boost/date_time/posix_time/ptime.hpp>
#include <boost/uuid/uuid.hpp>

#include <cstddef>
#include <cstdint>
#include <memory>
#include <new>
#include <optional>
#include <string>
#include <type_traits>
#include <typeinfo>
#include <utility>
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
    // Where the field block starts after the object; ModelElementImpl's
    // operator new fills it in, the constructor takes it.
    mutable std::size_t fieldBlockOffset = 0;
};

// A model element. Its class lays out a field block for every property (see
// meta::FieldPlace), which is allocated together with the element: primitive
// values and single elements in place, a multi-valued property's collection
// made on first use. Kinds of elements add typed accessors on top.
class ModelElementImpl : public RefCounted {
public:
    enum class ReflectionPrivateTag {
        PUBLIC_ACCESS,  // the value users see: element sequences resolve their proxies
        PRIVATE_ACCESS, // the stored value: proxies stay as they are
    };

    // Element objects are made by elementFactory<ImplT>(): `new (construction)
    // ImplT(construction)` allocates the object and its field block at once.
    static void* operator new(std::size_t size, ElementConstruction const& construction);
    static void operator delete(void* memory, ElementConstruction const& construction) noexcept;
    static void operator delete(void* memory) noexcept;
    static void* operator new(std::size_t size) = delete;

    explicit ModelElementImpl(ElementConstruction const& construction);
    ~ModelElementImpl() override;

    // An element made with a fresh uuid draws it when it is first asked for
    // (by this or by the model's index): many elements, those of view models
    // say, are never asked.
    boost::uuids::uuid const& getUuid() const
    {
        if (uuid_.is_nil()) drawUuid();
        return uuid_;
    }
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
    std::u16string const& getHref() const;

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
    // The collection of a multi-valued property, made when it is first asked
    // for. Throws std::invalid_argument for a property that is single-valued
    // or of another class. Reading through the const form makes nothing: an
    // element without the collection gives the property's empty stand-in,
    // which has no owner (and which the element's own collection, once
    // made, does not replace in references taken before).
    AbstractOwnedCollection& getCollection(meta::Property const& property);
    AbstractOwnedCollection const& getCollection(meta::Property const& property) const;

    // Whether `resolved`, reached through the non-composite `property` of
    // this element, holds this element in the opposite property. True when
    // the property has no opposite.
    bool _inverseContainsThis(ModelElement const& resolved, meta::Property const& property) const;

protected:
    // Typed access for the accessors of element kinds. Reading a property of
    // another class, or of another type, gives the empty value.
    template <class T>
    T const& getAttribute(meta::Property const& property) const
    {
        static T const empty{};
        meta::PropertyImpl const* const impl = property.get();
        if (impl == nullptr || impl->getFieldPlace().kind != fieldKindOf<T>() || !hasProperty(*impl)) return empty;
        return field<T>(impl->getFieldPlace().offset);
    }
    template <class T>
    void setAttribute(meta::Property const& property, T const& value)
    {
        assignAttribute<T>(property, value);
    }
    // A text made for the element is moved in rather than copied.
    void setAttribute(meta::Property const& property, std::u16string&& value)
    {
        assignAttribute<std::u16string>(property, std::move(value));
    }
    ModelElement getElement(meta::Property const& property) const;
    void setElement(meta::Property const& property, ModelElement const& element);
    // The collection as a C: std::bad_cast when it is none.
    template <class C>
    C const& getCollectionAs(meta::Property const& property) const
    {
        return collectionAs<C const>(getCollection(property));
    }
    template <class C>
    C& getCollectionAs(meta::Property const& property)
    {
        return collectionAs<C>(getCollection(property));
    }

private:
    friend struct internal::ElementAccess;

    // A collection of exactly the type C is told without a search of the
    // class hierarchy.
    template <class C, class Collection>
    static C& collectionAs(Collection& collection)
    {
        if (typeid(collection) == typeid(C)) return static_cast<C&>(collection);
        return dynamic_cast<C&>(collection);
    }

    template <class T, class V>
    void assignAttribute(meta::Property const& property, V&& value)
    {
        // In place where nothing is recorded; storeItem checks, records and
        // refuses otherwise.
        if (meta::FieldPlace const* const place = unrecordedAttributePlace(property, fieldKindOf<T>())) {
            field<T>(place->offset) = std::forward<V>(value);
            if (place->setMask != 0) markSet(*place, true);
            return;
        }
        storeItem(property, ValueItem(std::in_place_type<T>, std::forward<V>(value)));
    }

    template <class T>
    static constexpr meta::FieldKind fieldKindOf()
    {
        if constexpr (std::is_same_v<T, std::u16string>) return meta::FieldKind::String;
        else if constexpr (std::is_same_v<T, std::int32_t>) return meta::FieldKind::Integer;
        else if constexpr (std::is_same_v<T, std::int64_t>) return meta::FieldKind::Long;
        else if constexpr (std::is_same_v<T, bool>) return meta::FieldKind::Boolean;
        else if constexpr (std::is_same_v<T, boost::posix_time::ptime>) return meta::FieldKind::DateTime;
        else static_assert(sizeof(T) == 0, "not a primitive field type");
    }

    // The field at an offset of the field block.
    template <class T>
    T& field(std::uint32_t offset) const
    {
        auto* const block = reinterpret_cast<unsigned char*>(const_cast<ModelElementImpl*>(this)) + fieldBlockOffset_;
        return *std::launder(reinterpret_cast<T*>(block + offset));
    }
    bool isSet(meta::FieldPlace const& place) const
    {
        return (field<std::uint64_t>(place.setWordOffset) & place.setMask) != 0;
    }
    void markSet(meta::FieldPlace const& place, bool set) const
    {
        std::uint64_t& word = field<std::uint64_t>(place.setWordOffset);
        word = set ? word | place.setMask : word & ~place.setMask;
    }
    // Whether the property is one of the element's class (or inherited).
    bool hasProperty(meta::PropertyImpl const& property) const;
    // The property's implementation when it is one of the element's class;
    // nullptr otherwise.
    meta::PropertyImpl const* ownProperty(meta::Property const& property) const;
    meta::PropertyImpl const& requireProperty(meta::Property const& property) const;
    // The collection the element has made for a multi-valued property, or
    // nullptr.
    AbstractOwnedCollection* madeCollection(meta::PropertyImpl const& property) const
    {
        return field<std::unique_ptr<AbstractOwnedCollection>>(property.getFieldPlace().offset).get();
    }
    // The single item of a single-valued property; none when it is not set.
    std::optional<ValueItem> storedItem(meta::PropertyImpl const& property) const;
    // Sets (or, with no item, unsets) a single-valued property, checking
    // that the item fits it; recorded for undo.
    void storeItem(meta::Property const& property, std::optional<ValueItem> item);
    // Writes a single-valued field without checks or recording.
    void writeField(meta::PropertyImpl const& property, std::optional<ValueItem> item);
    // The place of a primitive property of the element's class whose values
    // are of `kind`, when a change of it may be written there directly: the
    // model allows the change (throws std::logic_error otherwise) and does
    // not record it. Null otherwise.
    meta::FieldPlace const* unrecordedAttributePlace(meta::Property const& property, meta::FieldKind kind);

    void constructFields();
    void destroyFields() noexcept;
    // A proxy's href lies after its field block, in room that only proxies
    // are given.
    std::u16string& proxyHref() const;
    // Gives an element made with the nil uuid its fresh one.
    void drawUuid() const;

    // The serial of the transaction the element was made in; 0 for none. It
    // comes first, so that it fills the room the 32-bit count leaves.
    std::uint32_t madeIn_ = 0;
    meta::Class class_;
    ModelImpl* model_;
    mutable boost::uuids::uuid uuid_; // nil until a fresh one is drawn
    ModelElementImpl* container_ = nullptr;
    meta::PropertyImpl const* containingProperty_ = nullptr;
    // The model's list of the live elements made for it.
    ModelElementImpl* previousMember_ = nullptr;
    ModelElementImpl* nextMember_ = nullptr;
    std::uint32_t joinOrder_ = 0; // when the element last joined the model
    std::uint16_t fieldBlockOffset_;
    bool inModel_ = false;
    bool proxy_;
};

// The factory of a class whose elements are ImplT objects (derived from
// ModelElementImpl and constructible from ElementConstruction const&).
template <class ImplT>
meta::ElementFactory elementFactory()
{
    return [](ElementConstruction const& construction) -> ModelElementImpl* {
        return new (construction) ImplT(construction);
    };
}

} // namespace kz::core
