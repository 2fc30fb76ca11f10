#include "vorda/datamodel/element.hpp"

#include "kind_definition.hpp"
#include "property_names.hpp"

#include "kb/i18n.hpp"

#include <boost/date_time/posix_time/ptime.hpp>

#include <stdexcept>

namespace vorda::datamodel {

using namespace kz::core::meta;

kz::core::meta::Property const& ElementImpl::property(kz::core::meta::PropertyName const& name) const
{
    kz::core::meta::Property const& found = getClass()->findProperty(name);
    if (!found)
        throw std::logic_error("class '" + kb::i18n::to_string(getClass()->getQualifiedName()) +
                               "' has no property '" + kb::i18n::to_string(std::u16string(name.text())) + "'");
    return found;
}

namespace detail {

Class elementClass()
{
    static Class const defined = defineKind<ElementImpl>(u"vorda.datamodel.Element",
        {
            attribute<std::u16string>(names::owner, Optional),
            attribute<boost::posix_time::ptime>(names::modifiedAt, Optional),
        },
        kz::core::ModelElement::metaClass(), true);
    return defined;
}

Properties join(std::initializer_list<Properties> parts)
{
    Properties joined;
    for (Properties const& part : parts) joined.insert(joined.end(), part.begin(), part.end());
    return joined;
}

} // namespace detail

} // namespace vorda::datamodel
