#include "vorda/datamodel/requirement_item.hpp"

#include "kind_definition.hpp"
#include "property_names.hpp"

namespace vorda::datamodel {

namespace names = detail::names;

using namespace kz::core::meta;

Class RequirementItem::metaClass()
{
    static Class const defined = detail::defineKind<RequirementItemImpl>(u"vorda.datamodel.RequirementItem",
        detail::join({
            detail::keyedEntryKeyProperties(),
            {
                attribute<std::u16string>(names::displayText),
                containmentSequence<RequirementItem>(names::children),
            },
            detail::keyedEntryAnnotationProperties(),
        }));
    return defined;
}

std::u16string const& RequirementItemImpl::getDisplayText() const { return read<std::u16string>(names::displayText); }
void RequirementItemImpl::setDisplayText(std::u16string const& displayText) { write(names::displayText, displayText); }

kz::core::ElementSequence<RequirementItem> const& RequirementItemImpl::getChildren() const
{
    return collection<kz::core::ElementSequence<RequirementItem>>(names::children);
}

kz::core::ElementSequence<RequirementItem>& RequirementItemImpl::getChildrenMutable()
{
    return mutableCollection<kz::core::ElementSequence<RequirementItem>>(names::children);
}

} // namespace vorda::datamodel
