#include "vorda/datamodel/link_set.hpp"

#include "kind_definition.hpp"

namespace vorda::datamodel {

using namespace kz::core::meta;

Class LinkSet::metaClass()
{
    static Class const defined = detail::defineKind<LinkSetImpl>(u"vorda.datamodel.LinkSet", {
        attribute<std::u16string>(u"displayText"),
        containmentMap<int, Link>(u"links"),
        containmentSequence<LinkType>(u"linkTypes"),
        containmentMap<std::u16string, AttributeRegistry>(u"attributeRegistry"),
    });
    return defined;
}

kz::core::ElementMap<int, Link> const& LinkSetImpl::getLinks() const
{
    return collection<kz::core::ElementMap<int, Link>>(u"links");
}

kz::core::ElementMap<int, Link>& LinkSetImpl::getLinksMutable()
{
    return mutableCollection<kz::core::ElementMap<int, Link>>(u"links");
}

kz::core::ElementSequence<LinkType> const& LinkSetImpl::getLinkTypes() const
{
    return collection<kz::core::ElementSequence<LinkType>>(u"linkTypes");
}

kz::core::ElementSequence<LinkType>& LinkSetImpl::getLinkTypesMutable()
{
    return mutableCollection<kz::core::ElementSequence<LinkType>>(u"linkTypes");
}

} // namespace vorda::datamodel
