#include "vorda/datamodel/reference.hpp"

#include "kind_definition.hpp"
#include "property_names.hpp"

namespace vorda::datamodel {

namespace names = detail::names;

using namespace kz::core::meta;

Class Reference::metaClass()
{
    static Class const defined = detail::defineKind<ReferenceImpl>(u"vorda.datamodel.Reference", {
        attribute<std::u16string>(names::targetSet),
        attribute<std::u16string>(names::targetKey),
        attribute<std::u16string>(names::targetText),
    });
    return defined;
}

std::u16string const& ReferenceImpl::getTargetSet() const { return read<std::u16string>(names::targetSet); }
void ReferenceImpl::setTargetSet(std::u16string const& targetSet) { write(names::targetSet, targetSet); }
std::u16string const& ReferenceImpl::getTargetKey() const { return read<std::u16string>(names::targetKey); }
void ReferenceImpl::setTargetKey(std::u16string const& targetKey) { write(names::targetKey, targetKey); }
std::u16string const& ReferenceImpl::getTargetText() const { return read<std::u16string>(names::targetText); }
void ReferenceImpl::setTargetText(std::u16string const& targetText) { write(names::targetText, targetText); }

} // namespace vorda::datamodel
