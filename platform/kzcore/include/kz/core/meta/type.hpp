#pragma once

#include "kz/core/handles.hpp"

#include <string>

namespace kz::core::meta {

// A type object. Type objects live, registered by qualified name, for the
// whole process.
class TypeImpl : public RefCounted {
public:
    // The last segment of the qualified name ("RequirementItem").
    std::u16string const& getName() const { return name_; }
    // The dotted full name ("vorda.datamodel.RequirementItem", "kz.core.String").
    std::u16string const& getQualifiedName() const { return qualifiedName_; }
    // The class that describes this type object (kz.core.meta.PrimitiveType
    // for a primitive type, kz.core.meta.Class for a class).
    virtual Class getMetaClass() const = 0;

protected:
    explicit TypeImpl(std::u16string qualifiedName);

private:
    std::u16string qualifiedName_;
    std::u16string name_;
};

class PrimitiveTypeImpl : public TypeImpl {
public:
    PrimitiveTypeImpl(std::u16string qualifiedName, PrimitiveKind kind);

    // How the type's values are held.
    PrimitiveKind getKind() const { return kind_; }
    Class getMetaClass() const override;

private:
    PrimitiveKind kind_;
};

} // namespace kz::core::meta
