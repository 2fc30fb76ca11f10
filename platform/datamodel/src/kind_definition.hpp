#pragma once

// How the data-model kinds define their classes on the kz::core meta-model.

#include "kz/core/meta/class.hpp"
#include "kz/core/meta/property_definitions.hpp"

#include <string>
#include <vector>

namespace vorda::datamodel::detail {

using Properties = std::vector<kz::core::meta::PropertyDefinition>;

// vorda.datamodel.Element (abstract): the superclass of every kind.
kz::core::meta::Class elementClass();

// Registers the class of a kind whose elements are ImplT objects.
template <class ImplT>
kz::core::meta::Class defineKind(std::u16string qualifiedName, Properties properties,
                                 kz::core::meta::Class superclass = elementClass(), bool isAbstract = false)
{
    kz::core::meta::ClassDefinition definition;
    definition.qualifiedName = std::move(qualifiedName);
    definition.superclass = std::move(superclass);
    definition.isAbstract = isAbstract;
    definition.properties = std::move(properties);
    definition.factory = kz::core::elementFactory<ImplT>();
    return kz::core::meta::defineClass(std::move(definition));
}

// The parts of a class table, joined in order.
Properties join(std::initializer_list<Properties> parts);

// The table lines the shared accessors of KeyedEntryImpl read: the key and
// change fields, and the annotations.
Properties keyedEntryKeyProperties();
Properties keyedEntryAnnotationProperties();

} // namespace vorda::datamodel::detail
