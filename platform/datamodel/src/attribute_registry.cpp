#include "vorda/datamodel/attribute_registry.hpp"

#include "kind_definition.hpp"

namespace vorda::datamodel {

using namespace kz::core::meta;

Class AttributeRegistry::metaClass()
{
    static Class const defined = detail::defineKind<AttributeRegistryImpl>(u"vorda.datamodel.AttributeRegistry", {
        attribute<std::u16string>(u"keyText"),
        attribute<std::int32_t>(u"integerField"),
        attribute<std::u16string>(u"description"),
    });
    return defined;
}

std::u16string const& AttributeRegistryImpl::getKeyText() const { return read<std::u16string>(u"keyText"); }
void AttributeRegistryImpl::setKeyText(std::u16string const& keyText) { write(u"keyText", keyText); }
std::int32_t AttributeRegistryImpl::getIntegerField() const { return read<std::int32_t>(u"integerField"); }
void AttributeRegistryImpl::setIntegerField(std::int32_t integerField) { write(u"integerField", integerField); }
std::u16string const& AttributeRegistryImpl::getDescription() const { return read<std::u16string>(u"description"); }
void AttributeRegistryImpl::setDescription(std::u16string const& description) { write(u"description", description); }

} // namespace vorda::datamodel
