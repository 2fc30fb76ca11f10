#include "vorda/datamodel/attribute_item.hpp"

#include "kind_definition.hpp"
#include "property_names.hpp"

#include "kb/i18n.hpp"

#include <stdexcept>

namespace vorda::datamodel {

namespace names = detail::names;

using namespace kz::core::meta;

Class AttributeItem::metaClass()
{
    static Class const defined = detail::defineKind<AttributeItemImpl>(u"vorda.datamodel.AttributeItem", {
        attribute<std::u16string>(names::keyText),
    }, detail::elementClass(), true);
    return defined;
}

Class AttributeItem::stringItemClass()
{
    static Class const defined = detail::defineKind<AttributeItemImpl>(u"vorda.datamodel.StringAttributeItem", {
        attribute<std::u16string>(names::value),
    }, metaClass());
    return defined;
}

Class AttributeItem::integerItemClass()
{
    static Class const defined = detail::defineKind<AttributeItemImpl>(u"vorda.datamodel.IntegerAttributeItem", {
        attribute<std::int32_t>(names::value),
    }, metaClass());
    return defined;
}

Class AttributeItem::dateItemClass()
{
    static Class const defined = detail::defineKind<AttributeItemImpl>(u"vorda.datamodel.DateAttributeItem", {
        attribute<boost::posix_time::ptime>(names::value, Optional),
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

std::u16string const& AttributeItemImpl::getKeyText() const { return read<std::u16string>(names::keyText); }
void AttributeItemImpl::setKeyText(std::u16string const& keyText) { write(names::keyText, keyText); }

kz::core::Value AttributeItemImpl::getValue() const
{
    return getPropertyValue(property(names::value), ReflectionPrivateTag::PUBLIC_ACCESS);
}

void AttributeItemImpl::setValue(kz::core::Value const& value) { setPropertyValue(property(names::value), value); }

} // namespace vorda::datamodel
