#include "vorda/datamodel/link.hpp"

#include "kind_definition.hpp"
#include "property_names.hpp"

namespace vorda::datamodel {

namespace names = detail::names;

using namespace kz::core::meta;

Class Link::metaClass()
{
    static Class const defined = detail::defineKind<LinkImpl>(u"vorda.datamodel.Link",
        detail::join({
            detail::keyedEntryKeyProperties(),
            {
                attribute<std::u16string>(names::typeName),
                reference<LinkType>(names::linkType, Optional),
                containment<LinkableItem>(names::source, Required),
                containment<Reference>(names::dest, Required),
            },
            detail::keyedEntryAnnotationProperties(),
        }));
    return defined;
}

std::u16string const& LinkImpl::getTypeName() const { return read<std::u16string>(names::typeName); }
void LinkImpl::setTypeName(std::u16string typeName) { write(names::typeName, typeName); }

LinkType LinkImpl::getLinktype() const { return readElement<LinkType>(names::linkType); }
void LinkImpl::setLinktype(LinkType const& linkType) { writeElement(names::linkType, linkType); }

LinkableItem LinkImpl::getSource() const { return readElement<LinkableItem>(names::source); }
void LinkImpl::setSource(LinkableItem const& source) { writeElement(names::source, source); }

Reference LinkImpl::getDest() const { return readElement<Reference>(names::dest); }
void LinkImpl::setDest(Reference const& dest) { writeElement(names::dest, dest); }

} // namespace vorda::datamodel
