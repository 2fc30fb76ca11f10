#include "vorda/datamodel/link_type.hpp"

#include "kind_definition.hpp"
#include "property_names.hpp"

namespace vorda::datamodel {

namespace names = detail::names;

using namespace kz::core::meta;

Class LinkType::metaClass()
{
    static Class const defined = detail::defineKind<LinkTypeImpl>(u"vorda.datamodel.LinkType", {
        attribute<std::u16string>(names::name),
    });
    return defined;
}

std::u16string const& LinkTypeImpl::getName() const { return read<std::u16string>(names::name); }
void LinkTypeImpl::setName(std::u16string const& name) { write(names::name, name); }

} // namespace vorda::datamodel
