#pragma once

#include "comparisons/viewmodel/parameter/kzcore/parameter.hpp"

#include <kz/core/element_handle.hpp>
#include <kz/core/model_element.hpp>

#pragma GCC visibility push(default)

namespace comparisons::viewmodel::parameter::kzcore {

class OptionalParameterImpl;

// One side's cell of a table entry: a parameter, or none where the side lacks
// the compared element.
class OptionalParameter : public kz::core::ElementHandle<OptionalParameter, OptionalParameterImpl> {
public:
    using ElementHandle::ElementHandle;

    // "comparisons.viewmodel.parameter.kzcore.OptionalParameter"
    static kz::core::meta::Class metaClass();
};

class OptionalParameterImpl : public kz::core::ModelElementImpl {
public:
    using ModelElementImpl::ModelElementImpl;

    // The contained parameter; an empty handle when there is none.
    Parameter getParameter() const;
    // Contains `parameter` (an element of the same model).
    void setParameter(Parameter const& parameter);
};

} // namespace comparisons::viewmodel::parameter::kzcore

#pragma GCC visibility pop
