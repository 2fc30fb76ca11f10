#include "vorda/datamodel/link_type.hpp"

#include "kind_definition.hpp"

namespace vorda::datamodel {

using namespace kz::core::meta;

Class LinkType::metaClass()
{
    static Class const defined = detail::defineKind<LinkTypeImpl>(u"vorda.datamodel.LinkType", {
        attribute<std::u16string>(u"name"),
    });
    return defined;
}

std::u16string const& LinkTypeImpl::getName() const { return read<std::u16string>(u"name"); }
void LinkTypeImpl::setName(std::u16string const& name) { write(u"name", name); }

} // namespace vorda::datamodel
