#include "vorda/datamodel/link_set.hpp"

#include "kind_definition.hpp"
#include "property_names.hpp"

namespace vorda::datamodel {

namespace names = detail::names;

using namespace kz::core::meta;

Class LinkSet::metaClass()
{
    static Class const defined = detail::defineKind<LinkSetImpl>(u"vorda.datamodel.LinkSet", {
        attribute<std::u16string>(names::displayText),
        containmentMap<int, Link>(names::links),
        containmentSequence<LinkType>(names::linkTypes),
        containmentMap<std::u16string, AttributeRegistry>(names::attributeRegistry),
    });
    return defined;
}

kz::core::ElementMap<int, Link> const& LinkSetImpl::getLinks() const
{
    return collection<kz::core::ElementMap<int, Link>>(names::links);
}

kz::core::ElementMap<int, Link>& LinkSetImpl::getLinksMutable()
{
    return mutableCollection<kz::core::ElementMap<int, Link>>(names::links);
}

kz::core::ElementSequence<LinkType> const& LinkSetImpl::getLinkTypes() const
{
    return collection<kz::core::ElementSequence<LinkType>>(names::linkTypes);
}

kz::core::ElementSequence<LinkType>& LinkSetImpl::getLinkTypesMutable()
{
    return mutableCollection<kz::core::ElementSequence<LinkType>>(names::linkTypes);
}

} // namespace vorda::datamodel
