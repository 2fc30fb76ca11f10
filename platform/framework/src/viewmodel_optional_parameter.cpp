/*
 * Registers a class with a single contained parameter and reads or replaces that parameter through
 * a cached property. The first access registers the class if nothing has done so yet.
 */
#include "comparisons/viewmodel/parameter/kzcore/optional_parameter.hpp"

#include "viewmodel_element_class.hpp"

namespace comparisons::viewmodel::parameter::kzcore {

namespace {

kz::core::meta::Property const& parameterProperty()
{
    // Initialised once, even with several threads calling; if the lookup throws, the next call
    // tries again.
    static kz::core::meta::Property const property =
        detail::propertyOf(OptionalParameter::metaClass(), u"parameter");
    return property;
}

} // namespace

kz::core::meta::Class OptionalParameter::metaClass()
{
    using namespace kz::core::meta;
    static Class const optionalParameterClass =
        detail::defineElementClass<OptionalParameterImpl>(u"OptionalParameter", {containment<Parameter>(u"parameter")});
    return optionalParameterClass;
}

// Wraps the untyped element in a typed handle.
Parameter OptionalParameterImpl::getParameter() const { return Parameter(getElement(parameterProperty())); }

void OptionalParameterImpl::setParameter(Parameter const& parameter) { setElement(parameterProperty(), parameter); }

} // namespace comparisons::viewmodel::parameter::kzcore
