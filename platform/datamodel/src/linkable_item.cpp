#include "vorda/datamodel/linkable_item.hpp"

#include "kind_definition.hpp"

namespace vorda::datamodel {

using namespace kz::core::meta;

Class LinkableItem::metaClass()
{
    static Class const defined = detail::defineKind<LinkableItemImpl>(u"vorda.datamodel.LinkableItem", {
        attribute<std::u16string>(u"displayText"),
        attribute<std::u16string>(u"setName"),
        attribute<std::u16string>(u"itemKey"),
    });
    return defined;
}

std::u16string const& LinkableItemImpl::getDisplayText() const { return read<std::u16string>(u"displayText"); }
void LinkableItemImpl::setDisplayText(std::u16string const& displayText) { write(u"displayText", displayText); }
std::u16string const& LinkableItemImpl::getSetName() const { return read<std::u16string>(u"setName"); }
void LinkableItemImpl::setSetName(std::u16string const& setName) { write(u"setName", setName); }
std::u16string const& LinkableItemImpl::getItemKey() const { return read<std::u16string>(u"itemKey"); }
void LinkableItemImpl::setItemKey(std::u16string const& itemKey) { write(u"itemKey", itemKey); }

} // namespace vorda::datamodel
