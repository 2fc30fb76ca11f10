#pragma once

// The handle types of the modelling framework. Each handle X names its
// implementation class X::Impl, on which the operations are called through
// operator->; the implementation classes are defined in their own headers.

#include "kz/core/handle.hpp"

#include <boost/uuid/uuid.hpp>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

namespace kz::core {

class ModelImpl;
class ModelElementImpl;
class ModelConstellation;
class WorkQueue;

namespace meta {

class TypeImpl;
class PrimitiveTypeImpl;
class StructuredTypeImpl;
class ClassImpl;
class TypedElementImpl;
class PropertyImpl;
class Class;

// How the values of a primitive type are held.
enum class PrimitiveKind {
    String,   // std::u16string
    Integer,  // std::int32_t
    Long,     // std::int64_t
    Boolean,  // bool
    DateTime, // boost::posix_time::ptime
};

// A type of the meta-model: a primitive type or a structured type (class).
class Type : public Handle<TypeImpl> {
public:
    using Handle::Handle;

    // The meta class of type objects ("kz.core.meta.Type"; abstract).
    static Class metaClass();
    // The type registered under a qualified name, or an empty handle.
    static Type find(std::u16string const& qualifiedName);
};

class PrimitiveType : public NarrowHandle<PrimitiveTypeImpl, Type> {
public:
    using NarrowHandle::NarrowHandle;

    static Class metaClass(); // "kz.core.meta.PrimitiveType"

    static PrimitiveType String();   // "kz.core.String"
    static PrimitiveType Integer();  // "kz.core.Integer", 32-bit
    static PrimitiveType Long();     // "kz.core.Long", 64-bit
    static PrimitiveType Boolean();  // "kz.core.Boolean"
    static PrimitiveType DateTime(); // "kz.core.DateTime", boost::posix_time::ptime

    // Registers a further primitive type whose values are held as `kind`
    // (an enumeration held as Integer, say). Throws std::invalid_argument
    // when the name is taken.
    static PrimitiveType create(std::u16string const& qualifiedName, PrimitiveKind kind);
};

class StructuredType : public NarrowHandle<StructuredTypeImpl, Type> {
public:
    using NarrowHandle::NarrowHandle;

    static Class metaClass(); // "kz.core.meta.StructuredType" (abstract)
};

class Class : public NarrowHandle<ClassImpl, StructuredType> {
public:
    using NarrowHandle::NarrowHandle;

    static Class metaClass(); // "kz.core.meta.Class"
    // The class registered under a qualified name, or an empty handle.
    static Class find(std::u16string const& qualifiedName);
};

class TypedElement : public Handle<TypedElementImpl> {
public:
    using Handle::Handle;
};

class Property : public NarrowHandle<PropertyImpl, TypedElement> {
public:
    using NarrowHandle::NarrowHandle;
};

} // namespace meta

class ModelElement : public Handle<ModelElementImpl> {
public:
    using Handle::Handle;

    // The root class of all model elements ("kz.core.ModelElement").
    static meta::Class metaClass();
};

class Model : public Handle<ModelImpl> {
public:
    using Handle::Handle;

    // A new, empty model. The nil uuid gives the model a fresh random one.
    // The factory makes the model's work queue; it must yield a queue.
    static Model create(boost::uuids::uuid const& uuid, ModelConstellation const& constellation,
                        std::function<std::unique_ptr<WorkQueue>()> const& workQueueFactory);
};

} // namespace kz::core
