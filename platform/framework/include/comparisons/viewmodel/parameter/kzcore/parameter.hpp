#pragma once

#include <kz/core/element_handle.hpp>
#include <kz/core/model_element.hpp>

#include <string>

#pragma GCC visibility push(default)

namespace comparisons::viewmodel::parameter::kzcore {

class ParameterImpl;

// One shown parameter of a table entry: a property name and its value as text.
class Parameter : public kz::core::ElementHandle<Parameter, ParameterImpl> {
public:
    using ElementHandle::ElementHandle;

    // "comparisons.viewmodel.parameter.kzcore.Parameter"
    static kz::core::meta::Class metaClass();
};

class ParameterImpl : public kz::core::ModelElementImpl {
public:
    using ModelElementImpl::ModelElementImpl;

    std::u16string const& getName() const;
    void setName(std::u16string const& name);
    std::u16string const& getValue() const;
    void setValue(std::u16string const& value);
    // Takes the text over, for a value text made just for the parameter.
    void setValue(std::u16string&& value);
};

} // namespace comparisons::viewmodel::parameter::kzcore

#pragma GCC visibility pop
