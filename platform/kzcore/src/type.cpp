/*
 * Builds the process's type table and answers lookups by qualified name. The first call of
 * TypeRegistry::instance() creates the built-in primitive types and meta-classes and enters them
 * under their names; the static accessors hand out these same handles, while PrimitiveType::create
 * adds further types. The make helpers only build a type, and registering it is a separate add().
 */
#include "kz/core/meta/type.hpp"

#include "type_registry.hpp"

#include "kb/i18n.hpp"

#include <stdexcept>

namespace kz::core::meta {

namespace {

PrimitiveType makePrimitive(std::u16string name, PrimitiveKind kind)
{
    return PrimitiveType(new PrimitiveTypeImpl(std::move(name), kind));
}

Class makeMetaClass(std::u16string name, Class superclass, bool isAbstract)
{
    ClassDefinition definition;
    definition.qualifiedName = std::move(name);
    definition.superclass = std::move(superclass);
    definition.isAbstract = isAbstract;
    return Class(new ClassImpl(std::move(definition)));
}

} // namespace

// Members are initialized in the order the header declares them, not the order written here, so a
// superclass must be declared above its subclasses: typeClass before structuredTypeClass, and that
// before classClass. types_ is declared last, yet it exists before the body runs and calls add().
TypeRegistry::TypeRegistry()
    : string(makePrimitive(u"kz.core.String", PrimitiveKind::String)),
      integer(makePrimitive(u"kz.core.Integer", PrimitiveKind::Integer)),
      long64(makePrimitive(u"kz.core.Long", PrimitiveKind::Long)),
      boolean(makePrimitive(u"kz.core.Boolean", PrimitiveKind::Boolean)),
      dateTime(makePrimitive(u"kz.core.DateTime", PrimitiveKind::DateTime)),
      typeClass(makeMetaClass(u"kz.core.meta.Type", Class(), true)),
      primitiveTypeClass(makeMetaClass(u"kz.core.meta.PrimitiveType", typeClass, true)),
      structuredTypeClass(makeMetaClass(u"kz.core.meta.StructuredType", typeClass, true)),
      classClass(makeMetaClass(u"kz.core.meta.Class", structuredTypeClass, true)),
      modelElementClass(makeMetaClass(u"kz.core.ModelElement", Class(), false))
{
    for (Type const& type : {Type(string), Type(integer), Type(long64), Type(boolean), Type(dateTime),
                             Type(typeClass), Type(primitiveTypeClass), Type(structuredTypeClass),
                             Type(classClass), Type(modelElementClass)})
        add(type);
}

TypeRegistry& TypeRegistry::instance()
{
    // Created on first use, so static initializers in other source files can already call it. The
    // constructor must not lead back to instance(), since re-entering the initialization of a
    // local static is undefined.
    static TypeRegistry* const registry = new TypeRegistry;
    return *registry;
}

Type TypeRegistry::find(std::u16string const& qualifiedName) const
{
    auto const found = types_.find(qualifiedName);
    return found == types_.end() ? Type() : found->second;
}

void TypeRegistry::add(Type const& type)
{
    // emplace leaves an existing entry untouched, so a clash throws without replacing the
    // registered type.
    if (!types_.emplace(type->getQualifiedName(), type).second)
        throw std::invalid_argument("a type named '" + kb::i18n::to_string(type->getQualifiedName()) +
                                    "' exists already");
}

TypeImpl::TypeImpl(std::u16string qualifiedName) : qualifiedName_(std::move(qualifiedName))
{
    // For kz.core.String the last dot is at index 7 and the name becomes String; a name without a
    // dot is kept whole, and one that ends in a dot gives an empty name.
    auto const dot = qualifiedName_.rfind(u'.');
    name_ = dot == std::u16string::npos ? qualifiedName_ : qualifiedName_.substr(dot + 1);
}

PrimitiveTypeImpl::PrimitiveTypeImpl(std::u16string qualifiedName, PrimitiveKind kind)
    : TypeImpl(std::move(qualifiedName)), kind_(kind)
{
}

Class PrimitiveTypeImpl::getMetaClass() const { return PrimitiveType::metaClass(); }

Class Type::metaClass() { return TypeRegistry::instance().typeClass; }
Type Type::find(std::u16string const& qualifiedName) { return TypeRegistry::instance().find(qualifiedName); }

Class PrimitiveType::metaClass() { return TypeRegistry::instance().primitiveTypeClass; }
PrimitiveType PrimitiveType::String() { return TypeRegistry::instance().string; }
PrimitiveType PrimitiveType::Integer() { return TypeRegistry::instance().integer; }
PrimitiveType PrimitiveType::Long() { return TypeRegistry::instance().long64; }
PrimitiveType PrimitiveType::Boolean() { return TypeRegistry::instance().boolean; }
PrimitiveType PrimitiveType::DateTime() { return TypeRegistry::instance().dateTime; }

PrimitiveType PrimitiveType::create(std::u16string const& qualifiedName, PrimitiveKind kind)
{
    PrimitiveType type = makePrimitive(qualifiedName, kind);
    // A name already taken throws here, so the caller never receives an unregistered type.
    TypeRegistry::instance().add(type);
    return type;
}

Class StructuredType::metaClass() { return TypeRegistry::instance().structuredTypeClass; }
Class Class::metaClass() { return TypeRegistry::instance().classClass; }
Class Class::find(std::u16string const& qualifiedName) { return Class(TypeRegistry::instance().find(qualifiedName)); }

} // namespace kz::core::meta

namespace kz::core {

meta::Class ModelElement::metaClass() { return meta::TypeRegistry::instance().modelElementClass; }

} // namespace kz::core
