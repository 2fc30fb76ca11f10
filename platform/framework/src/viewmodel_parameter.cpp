/*
 * Registers the parameter class with two UTF-16 text attributes, name and value, and implements
 * their accessors. Getters and setters go through the same cached property helpers, whose first
 * use registers the class by way of Parameter::metaClass().
 */
#include "comparisons/viewmodel/parameter/kzcore/parameter.hpp"

#include "viewmodel_element_class.hpp"

#include <utility>

namespace comparisons::viewmodel::parameter::kzcore {

namespace {

// The text here and the attribute name in Parameter::metaClass() must change together, because
// propertyOf throws for a name the class does not declare.
kz::core::meta::Property const& nameProperty()
{
    static kz::core::meta::Property const property = detail::propertyOf(Parameter::metaClass(), u"name");
    return property;
}

kz::core::meta::Property const& valueProperty()
{
    static kz::core::meta::Property const property = detail::propertyOf(Parameter::metaClass(), u"value");
    return property;
}

} // namespace

kz::core::meta::Class Parameter::metaClass()
{
    using namespace kz::core::meta;
    static Class const parameterClass = detail::defineElementClass<ParameterImpl>(
        u"Parameter", {attribute<std::u16string>(u"name"), attribute<std::u16string>(u"value")});
    return parameterClass;
}

std::u16string const& ParameterImpl::getName() const { return getAttribute<std::u16string>(nameProperty()); }

void ParameterImpl::setName(std::u16string const& name) { setAttribute(nameProperty(), name); }

std::u16string const& ParameterImpl::getValue() const { return getAttribute<std::u16string>(valueProperty()); }

void ParameterImpl::setValue(std::u16string const& value) { setAttribute(valueProperty(), value); }

// The parameter is an lvalue inside the body, so without std::move the text would be passed on as
// a const-style copy.
void ParameterImpl::setValue(std::u16string&& value) { setAttribute(valueProperty(), std::move(value)); }

} // namespace comparisons::viewmodel::parameter::kzcore
