#include "vorda/datamodel/attribute_registry.hpp"

#include "kind_definition.hpp"
#include "property_names.hpp"

namespace vorda::datamodel {

namespace names = detail::names;

using namespace kz::core::meta;

Class AttributeRegistry::metaClass()
{
    static Class const defined = detail::defineKind<AttributeRegistryImpl>(u"vorda.datamodel.AttributeRegistry", {
        attribute<std::u16string>(names::keyText),
        attribute<std::int32_t>(names::integerField),
        attribute<std::u16string>(names::description),
    });
    return defined;
}

std::u16string const& AttributeRegistryImpl::getKeyText() const { return read<std::u16string>(names::keyText); }
void AttributeRegistryImpl::setKeyText(std::u16string const& keyText) { write(names::keyText, keyText); }
std::int32_t AttributeRegistryImpl::getIntegerField() const { return read<std::int32_t>(names::integerField); }
void AttributeRegistryImpl::setIntegerField(std::int32_t integerField) { write(names::integerField, integerField); }
std::u16string const& AttributeRegistryImpl::getDescription() const { return read<std::u16string>(names::description); }
void AttributeRegistryImpl::setDescription(std::u16string const& description) { write(names::description, description); }

} // namespace vorda::datamodel
