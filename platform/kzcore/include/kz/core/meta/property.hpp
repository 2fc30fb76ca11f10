#pragma once

#include "kz/core/handles.hpp"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

namespace kz::core {
class AbstractOwnedCollection;
}

namespace kz::core::meta {

// What a property holds.
enum class PropertyRole {
    Attribute,   // values of a primitive type
    Containment, // elements it owns (composite)
    Reference,   // elements owned elsewhere
};

// The key of a map-valued property.
enum class MapKeyKind {
    None, // not a map
    Integer,
    Text,
};

// The upper bound of a property that takes any number of values.
inline constexpr std::int32_t Unbounded = -1;

// Makes the typed collection of a multi-valued property for one element, so
// that generic code (the XML reader, the reflective setter) can fill any
// collection. A null owner asks for the empty stand-in that reading gives for
// an element that has not made its collection.
using CollectionFactory =
    std::function<std::unique_ptr<AbstractOwnedCollection>(ModelElementImpl* owner, Property const& property)>;

// How an element holds a property's value in its field block.
enum class FieldKind : std::uint8_t {
    // A single primitive, numbered as its item alternative in ValueItem.
    String,
    Integer,
    Long,
    Boolean,
    DateTime,
    Element,    // a single element, as a handle (empty: not set)
    Collection, // a multi-valued property: its collection, made on first use
};

// Where a property lives in the field block of the elements of its class
// and of every subclass. A primitive also has a bit that tells whether it is
// set.
struct FieldPlace {
    FieldKind kind = FieldKind::Collection;
    std::uint32_t offset = 0;
    std::uint32_t setWordOffset = 0; // a std::uint64_t of set bits
    std::uint64_t setMask = 0;       // 0 where no bit is kept
};

// One line of a class table. The builders of property_definitions.hpp fill
// it for the common cases.
struct PropertyDefinition {
    std::u16string name;
    // The property's type, asked for once, when it is first needed (so a
    // class can have properties of its own type).
    std::function<Type()> type;
    PropertyRole role = PropertyRole::Attribute;
    std::int32_t lower = 1;
    std::int32_t upper = 1; // Unbounded: any number
    bool ordered = false;
    MapKeyKind mapKey = MapKeyKind::None;
    // The name of the opposite property on the type's class; empty: none.
    std::u16string opposite;
    // Required for a multi-valued property.
    CollectionFactory collectionFactory;
};

class TypedElementImpl : public RefCounted {
public:
    std::u16string const& getName() const { return name_; }
    virtual Type getType() const = 0;

protected:
    explicit TypedElementImpl(std::u16string name) : name_(std::move(name)) {}

private:
    std::u16string name_;
};

// A property of a class. Made by defineClass; lives as long as its class.
class PropertyImpl : public TypedElementImpl {
public:
    PropertyImpl(PropertyDefinition definition, ClassImpl const& owningClass, std::size_t slotIndex,
                 FieldPlace const& place);
    ~PropertyImpl() override;

    Type getType() const override;
    std::int32_t getLower() const { return lower_; }
    // -1 (all bits set) when unbounded.
    std::int32_t getUpper() const { return upper_; }
    // More than one value (the upper bound, read as unsigned, exceeds 1).
    bool isMany() const { return static_cast<std::uint32_t>(upper_) > 1u; }
    PropertyRole getRole() const { return role_; }
    bool isComposite() const { return role_ == PropertyRole::Containment; }
    // Holds elements (contained or referenced) rather than primitive values.
    bool holdsElements() const { return role_ != PropertyRole::Attribute; }
    bool isMap() const { return mapKey_ != MapKeyKind::None; }
    MapKeyKind getMapKeyKind() const { return mapKey_; }
    bool isOrdered() const { return ordered_; }
    // The property's place among the attributes of its class and every
    // subclass (inherited ones first), and in their elements' field blocks.
    std::size_t getSlotIndex() const { return slotIndex_; }
    FieldPlace const& getFieldPlace() const { return place_; }
    // The number of the property's name (see PropertyName).
    std::size_t getNameNumber() const { return nameNumber_; }
    Class getOwningClass() const;
    ClassImpl const* getOwningClassImpl() const { return owningClass_; }
    // The opposite property on the type's class, or an empty handle.
    Property getOpposite() const;

    // A new collection for a multi-valued property of `owner`.
    std::unique_ptr<AbstractOwnedCollection> createCollection(ModelElementImpl& owner) const;
    // The empty collection that stands in, for reading, for that of an
    // element which has not made its own; it has no owner. Made on first use.
    AbstractOwnedCollection const& emptyCollection() const;

private:
    std::function<Type()> typeSource_;
    mutable Type type_;
    std::u16string oppositeName_;
    mutable bool oppositeResolved_ = false;
    mutable PropertyImpl const* opposite_ = nullptr;
    PropertyRole role_;
    std::int32_t lower_;
    std::int32_t upper_;
    bool ordered_;
    MapKeyKind mapKey_;
    CollectionFactory collectionFactory_;
    ClassImpl const* owningClass_;
    std::size_t slotIndex_;
    FieldPlace place_;
    std::size_t nameNumber_;
    mutable std::unique_ptr<AbstractOwnedCollection> emptyCollection_;
};

} // namespace kz::core::meta
