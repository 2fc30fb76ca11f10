#include "vorda/datamodel/linkable_item.hpp"

#include "kind_definition.hpp"
#include "property_names.hpp"

namespace vorda::datamodel {

namespace names = detail::names;

using namespace kz::core::meta;

Class LinkableItem::metaClass()
{
    static Class const defined = detail::defineKind<LinkableItemImpl>(u"vorda.datamodel.LinkableItem", {
        attribute<std::u16string>(names::displayText),
        attribute<std::u16string>(names::setName),
        attribute<std::u16string>(names::itemKey),
    });
    return defined;
}

std::u16string const& LinkableItemImpl::getDisplayText() const { return read<std::u16string>(names::displayText); }
void LinkableItemImpl::setDisplayText(std::u16string const& displayText) { write(names::displayText, displayText); }
std::u16string const& LinkableItemImpl::getSetName() const { return read<std::u16string>(names::setName); }
void LinkableItemImpl::setSetName(std::u16string const& setName) { write(names::setName, setName); }
std::u16string const& LinkableItemImpl::getItemKey() const { return read<std::u16string>(names::itemKey); }
void LinkableItemImpl::setItemKey(std::u16string const& itemKey) { write(names::itemKey, itemKey); }

} // namespace vorda::datamodel
