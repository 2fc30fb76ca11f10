#pragma once

// What the element kinds of the parameter table share: their class
// registration and property lookup.

#include <kz/core/handles.hpp>
#include <kz/core/meta/class.hpp>
#include <kz/core/meta/property_definitions.hpp>
#include <kz/core/model_element.hpp>

#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace comparisons::viewmodel::parameter::kzcore::detail {

// Registers the class of an element kind, a direct subclass of the root
// class whose elements are made as ImplT.
template <class ImplT>
kz::core::meta::Class defineElementClass(std::u16string const& name,
                                         std::vector<kz::core::meta::PropertyDefinition> properties)
{
    kz::core::meta::ClassDefinition definition;
    definition.qualifiedName = u"comparisons.viewmodel.parameter.kzcore." + name;
    definition.superclass = kz::core::ModelElement::metaClass();
    definition.properties = std::move(properties);
    definition.factory = kz::core::elementFactory<ImplT>();
    return kz::core::meta::defineClass(std::move(definition));
}

// A property the kind's class declares.
inline kz::core::meta::Property propertyOf(kz::core::meta::Class const& elementClass, std::u16string const& name)
{
    kz::core::meta::Property property = elementClass->findProperty(name);
    if (!property) throw std::logic_error("parameter table class without its property");
    return property;
}

} // namespace comparisons::viewmodel::parameter::kzcore::detail
