#pragma once

#include "kz/core/handles.hpp"
#include "kz/core/meta/property.hpp"
#include "kz/core/meta/property_name.hpp"
#include "kz/core/meta/type.hpp"

#include <boost/uuid/uuid.hpp>

#include <cstddef>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace kz::core {
struct ElementConstruction;
}

namespace kz::core::meta {

// The properties a class declares itself, in declaration order: each entry
// maps the declaration index to the property.
using OwnedAttributes = std::map<std::size_t, Property>;

class StructuredTypeImpl : public TypeImpl {
public:
    OwnedAttributes const& getOwnedAttributes() const { return ownedAttributes_; }

protected:
    explicit StructuredTypeImpl(std::u16string qualifiedName) : TypeImpl(std::move(qualifiedName)) {}

    OwnedAttributes ownedAttributes_;
};

// Makes the implementation object of a new element of a class, so that each
// kind of element can have an implementation class of its own; see
// elementFactory<ImplT>() in model_element.hpp.
using ElementFactory = std::function<ModelElementImpl*(ElementConstruction const& construction)>;

// What defineClass registers.
struct ClassDefinition {
    std::u16string qualifiedName;
    Class superclass; // empty: a root class
    bool isAbstract = false;
    std::vector<PropertyDefinition> properties; // in declaration order
    ElementFactory factory;                     // empty: the superclass's
};

// Registers a class for the rest of the process. Throws std::invalid_argument
// when the name is taken, when a property name repeats one of the class or
// of an ancestor, when a multi-valued property has no collection factory, or
// when a single-valued attribute is not of a primitive type.
Class defineClass(ClassDefinition definition);

class ClassImpl : public StructuredTypeImpl {
public:
    // Builds the class and its properties; defineClass also registers it.
    explicit ClassImpl(ClassDefinition definition);

    // The superclass; an empty handle above the top.
    Class getSuperclass() const;
    ClassImpl const* getSuperclassImpl() const { return superclass_.get(); }
    // True for this class itself and for each of its ancestors.
    virtual bool isKindOf(Type const& type) const;
    bool isAbstract() const { return isAbstract_; }

    // A property of this class or of an ancestor; an empty handle if none.
    // Neither form compares texts; the second does not even hash one.
    Property const& findProperty(std::u16string_view name) const;
    Property const& findProperty(PropertyName const& name) const { return propertyNumbered(name.number()); }
    // Every property, inherited ones first: the order of the element's slots.
    std::vector<Property> const& getAllAttributes() const { return allAttributes_; }
    // The bytes of the field block of an element of this class: every
    // property has its place there (see FieldPlace).
    std::size_t getFieldBlockSize() const { return fieldBlockSize_; }

    // A new element of this class in the model, top-level until it is put
    // into a container. The nil uuid gives it a fresh random one. Throws
    // std::invalid_argument for an abstract class or a uuid the model holds.
    ModelElement createElement(Model const& model, boost::uuids::uuid const& uuid) const;
    // A proxy of this class standing for the element `href` names
    // ("#" and a uuid for an element of the model). A proxy is not one of the
    // model's elements; a collection holding it resolves it on access.
    ModelElement createProxy(Model const& model, std::u16string const& href) const;

    Class getMetaClass() const override;

    // Makes an element object through the class's factory (no registration).
    ModelElementImpl* instantiate(ElementConstruction const& construction) const;

private:
    Property const& propertyNumbered(std::size_t nameNumber) const;
    // The place of a new property at the end of the field block.
    FieldPlace placeField(PropertyDefinition const& property);

    Class superclass_;
    bool isAbstract_;
    ElementFactory factory_;
    std::vector<Property> allAttributes_;
    // By name number: the property's slot index plus one; 0 for none.
    std::vector<std::size_t> slotByNameNumber_;
    std::size_t fieldBlockSize_ = 0;
    // The word whose bits the next primitive properties take, and how many
    // of its bits are taken.
    std::uint32_t setWordOffset_ = 0;
    std::uint32_t setBitsTaken_ = 64;
};

} // namespace kz::core::meta
