#include "vorda/datamodel/requirement_set.hpp"

#include "kind_definition.hpp"
#include "property_names.hpp"

namespace vorda::datamodel {

namespace names = detail::names;

using namespace kz::core::meta;

Class RequirementSet::metaClass()
{
    static Class const defined = detail::defineKind<RequirementSetImpl>(u"vorda.datamodel.RequirementSet", {
        attribute<std::u16string>(names::displayText),
        containmentSequence<RequirementItem>(names::rootItems),
        containmentMap<std::u16string, AttributeRegistry>(names::attributeRegistry),
    });
    return defined;
}

kz::core::ElementSequence<RequirementItem> const& RequirementSetImpl::getRootItems() const
{
    return collection<kz::core::ElementSequence<RequirementItem>>(names::rootItems);
}

kz::core::ElementSequence<RequirementItem>& RequirementSetImpl::getRootItemsMutable()
{
    return mutableCollection<kz::core::ElementSequence<RequirementItem>>(names::rootItems);
}

} // namespace vorda::datamodel
