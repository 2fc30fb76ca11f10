#include "vorda/datamodel/attribute_item.hpp"

#include "kind_definition.hpp"

#include "kb/i18n.hpp"

#include <stdexcept>

namespace vorda::datamodel {

using namespace kz::core::meta;

Class AttributeItem::metaClass()
{
    static Class const defined = detail::defineKind<AttributeItemImpl>(u"vorda.datamodel.AttributeItem", {
        attribute<std::u16string>(u"keyText"),
    }, detail::elementClass(), true);
    return defined;
}

Class AttributeItem::stringItemClass()
{
    static Class const defined = detail::defineKind<AttributeItemImpl>(u"vorda.datamodel.StringAttributeItem", {
        attribute<std::u16string>(u"value"),
    }, metaClass());
    return defined;
}

Class AttributeItem::integerItemClass()
{
    static Class const defined = detail::defineKind<AttributeItemImpl>(u"vorda.datamodel.IntegerAttributeItem", {
        attribute<std::int32_t>(u"value"),
    }, metaClass());
    return defined;
}

Class AttributeItem::dateItemClass()
{
    static Class const defined = detail::defineKind<AttributeItemImpl>(u"vorda.datamodel.DateAttributeItem", {
        attribute<boost::posix_time::ptime>(u"value", Optional),
    }, metaClass());
    return defined;
}

AttributeItem AttributeItem::create(kz::core::Model const& model, boost::uuids::uuid const& uuid,
                                    Class const& itemClass)
{
    if (!itemClass || itemClass->isAbstract() || !itemClass->isKindOf(metaClass()))
        throw std::invalid_argument("an attribute item needs a concrete class derived from vorda.datamodel.AttributeItem");
    return AttributeItem(itemClass->createElement(model, uuid));
}

std::u16string const& AttributeItemImpl::getKeyText() const { return read<std::u16string>(u"keyText"); }
void AttributeItemImpl::setKeyText(std::u16string const& keyText) { write(u"keyText", keyText); }

kz::core::Value AttributeItemImpl::getValue() const
{
    return getPropertyValue(property(u"value"), ReflectionPrivateTag::PUBLIC_ACCESS);
}

void AttributeItemImpl::setValue(kz::core::Value const& value) { setPropertyValue(property(u"value"), value); }

} // namespace vorda::datamodel
