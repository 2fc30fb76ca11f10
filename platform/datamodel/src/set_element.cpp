#include "vorda/datamodel/set_element.hpp"

#include "vorda/datamodel/attribute_registry.hpp"

namespace vorda::datamodel {

using Registries = kz::core::ElementMap<std::u16string, AttributeRegistry>;

std::u16string const& SetImpl::getDisplayText() const { return read<std::u16string>(u"displayText"); }
void SetImpl::setDisplayText(std::u16string const& displayText) { write(u"displayText", displayText); }

bool SetImpl::hasAttributeRegistry() const { return carries(u"attributeRegistry"); }
Registries const& SetImpl::getAttributeRegistry() const { return collection<Registries>(u"attributeRegistry"); }
Registries& SetImpl::getAttributeRegistryMutable() { return mutableCollection<Registries>(u"attributeRegistry"); }

} // namespace vorda::datamodel
