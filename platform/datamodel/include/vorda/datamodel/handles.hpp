#pragma once

// The handles of the requirement data model. Each kind X is a handle on a
// kz::core element whose implementation is X::Impl (defined in the kind's
// header); it converts implicitly to kz::core::ModelElement, and a handle made
// from an element of another class is empty.

#include "kz/core/element_handle.hpp"
#include "kz/core/handles.hpp"
#include "kz/core/meta/class.hpp"

#include <boost/uuid/uuid.hpp>

namespace vorda::datamodel {

class RequirementSetImpl;
class RequirementItemImpl;
class LinkSetImpl;
class LinkImpl;
class LinkTypeImpl;
class LinkableItemImpl;
class ReferenceImpl;
class CommentImpl;
class AttributeItemImpl;
class AttributeRegistryImpl;

class RequirementSet : public kz::core::ElementHandle<RequirementSet, RequirementSetImpl> {
public:
    using ElementHandle::ElementHandle;
    static kz::core::meta::Class metaClass(); // vorda.datamodel.RequirementSet
};

class RequirementItem : public kz::core::ElementHandle<RequirementItem, RequirementItemImpl> {
public:
    using ElementHandle::ElementHandle;
    static kz::core::meta::Class metaClass(); // vorda.datamodel.RequirementItem
};

class LinkSet : public kz::core::ElementHandle<LinkSet, LinkSetImpl> {
public:
    using ElementHandle::ElementHandle;
    static kz::core::meta::Class metaClass(); // vorda.datamodel.LinkSet
};

class Link : public kz::core::ElementHandle<Link, LinkImpl> {
public:
    using ElementHandle::ElementHandle;
    static kz::core::meta::Class metaClass(); // vorda.datamodel.Link
};

class LinkType : public kz::core::ElementHandle<LinkType, LinkTypeImpl> {
public:
    using ElementHandle::ElementHandle;
    static kz::core::meta::Class metaClass(); // vorda.datamodel.LinkType
};

class LinkableItem : public kz::core::ElementHandle<LinkableItem, LinkableItemImpl> {
public:
    using ElementHandle::ElementHandle;
    static kz::core::meta::Class metaClass(); // vorda.datamodel.LinkableItem
};

class Reference : public kz::core::ElementHandle<Reference, ReferenceImpl> {
public:
    using ElementHandle::ElementHandle;
    static kz::core::meta::Class metaClass(); // vorda.datamodel.Reference
};

class Comment : public kz::core::ElementHandle<Comment, CommentImpl> {
public:
    using ElementHandle::ElementHandle;
    static kz::core::meta::Class metaClass(); // vorda.datamodel.Comment
};

// Attribute items are of the concrete classes below, all derived from the
// abstract vorda.datamodel.AttributeItem, and all handled through this handle.
class AttributeItem : public kz::core::ElementHandle<AttributeItem, AttributeItemImpl> {
public:
    using ElementHandle::ElementHandle;
    static kz::core::meta::Class metaClass();       // vorda.datamodel.AttributeItem (abstract)
    static kz::core::meta::Class stringItemClass();  // vorda.datamodel.StringAttributeItem, value: String
    static kz::core::meta::Class integerItemClass(); // vorda.datamodel.IntegerAttributeItem, value: Integer
    static kz::core::meta::Class dateItemClass();    // vorda.datamodel.DateAttributeItem, value: DateTime [0..1]

    // A new attribute item of a concrete class derived from AttributeItem's;
    // std::invalid_argument for any other class.
    static AttributeItem create(kz::core::Model const& model, boost::uuids::uuid const& uuid,
                                kz::core::meta::Class const& itemClass);
};

class AttributeRegistry : public kz::core::ElementHandle<AttributeRegistry, AttributeRegistryImpl> {
public:
    using ElementHandle::ElementHandle;
    static kz::core::meta::Class metaClass(); // vorda.datamodel.AttributeRegistry
};

} // namespace vorda::datamodel
