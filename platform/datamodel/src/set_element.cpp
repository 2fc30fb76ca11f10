#include "vorda/datamodel/set_element.hpp"

#include "vorda/datamodel/attribute_registry.hpp"

#include "property_names.hpp"

namespace vorda::datamodel {

namespace names = detail::names;

using Registries = kz::core::ElementMap<std::u16string, AttributeRegistry>;

std::u16string const& SetImpl::getDisplayText() const { return read<std::u16string>(names::displayText); }
void SetImpl::setDisplayText(std::u16string const& displayText) { write(names::displayText, displayText); }

bool SetImpl::hasAttributeRegistry() const { return carries(names::attributeRegistry); }
Registries const& SetImpl::getAttributeRegistry() const { return collection<Registries>(names::attributeRegistry); }
Registries& SetImpl::getAttributeRegistryMutable() { return mutableCollection<Registries>(names::attributeRegistry); }

} // namespace vorda::datamodel
