#include "vorda/datamodel/reference.hpp"

#include "kind_definition.hpp"

namespace vorda::datamodel {

using namespace kz::core::meta;

Class Reference::metaClass()
{
    static Class const defined = detail::defineKind<ReferenceImpl>(u"vorda.datamodel.Reference", {
        attribute<std::u16string>(u"targetSet"),
        attribute<std::u16string>(u"targetKey"),
        attribute<std::u16string>(u"targetText"),
    });
    return defined;
}

std::u16string const& ReferenceImpl::getTargetSet() const { return read<std::u16string>(u"targetSet"); }
void ReferenceImpl::setTargetSet(std::u16string const& targetSet) { write(u"targetSet", targetSet); }
std::u16string const& ReferenceImpl::getTargetKey() const { return read<std::u16string>(u"targetKey"); }
void ReferenceImpl::setTargetKey(std::u16string const& targetKey) { write(u"targetKey", targetKey); }
std::u16string const& ReferenceImpl::getTargetText() const { return read<std::u16string>(u"targetText"); }
void ReferenceImpl::setTargetText(std::u16string const& targetText) { write(u"targetText", targetText); }

} // namespace vorda::datamodel
