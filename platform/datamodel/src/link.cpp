#include "vorda/datamodel/link.hpp"

#include "kind_definition.hpp"

namespace vorda::datamodel {

using namespace kz::core::meta;

Class Link::metaClass()
{
    static Class const defined = detail::defineKind<LinkImpl>(u"vorda.datamodel.Link",
        detail::join({
            detail::keyedEntryKeyProperties(),
            {
                attribute<std::u16string>(u"typeName"),
                reference<LinkType>(u"linkType", Optional),
                containment<LinkableItem>(u"source", Required),
                containment<Reference>(u"dest", Required),
            },
            detail::keyedEntryAnnotationProperties(),
        }));
    return defined;
}

std::u16string const& LinkImpl::getTypeName() const { return read<std::u16string>(u"typeName"); }
void LinkImpl::setTypeName(std::u16string typeName) { write(u"typeName", typeName); }

LinkType LinkImpl::getLinktype() const { return readElement<LinkType>(u"linkType"); }
void LinkImpl::setLinktype(LinkType const& linkType) { writeElement(u"linkType", linkType); }

LinkableItem LinkImpl::getSource() const { return readElement<LinkableItem>(u"source"); }
void LinkImpl::setSource(LinkableItem const& source) { writeElement(u"source", source); }

Reference LinkImpl::getDest() const { return readElement<Reference>(u"dest"); }
void LinkImpl::setDest(Reference const& dest) { writeElement(u"dest", dest); }

} // namespace vorda::datamodel
