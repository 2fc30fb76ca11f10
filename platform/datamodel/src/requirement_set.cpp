#include "vorda/datamodel/requirement_set.hpp"

#include "kind_definition.hpp"

namespace vorda::datamodel {

using namespace kz::core::meta;

Class RequirementSet::metaClass()
{
    static Class const defined = detail::defineKind<RequirementSetImpl>(u"vorda.datamodel.RequirementSet", {
        attribute<std::u16string>(u"displayText"),
        containmentSequence<RequirementItem>(u"rootItems"),
        containmentMap<std::u16string, AttributeRegistry>(u"attributeRegistry"),
    });
    return defined;
}

kz::core::ElementSequence<RequirementItem> const& RequirementSetImpl::getRootItems() const
{
    return collection<kz::core::ElementSequence<RequirementItem>>(u"rootItems");
}

kz::core::ElementSequence<RequirementItem>& RequirementSetImpl::getRootItemsMutable()
{
    return mutableCollection<kz::core::ElementSequence<RequirementItem>>(u"rootItems");
}

} // namespace vorda::datamodel
