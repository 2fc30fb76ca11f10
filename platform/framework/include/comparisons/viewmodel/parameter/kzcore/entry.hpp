#pragma once

#include "comparisons/viewmodel/parameter/kzcore/optional_parameter.hpp"
#include "comparisons/viewmodel/utils/kzcore/edit_type.hpp"

#include <kz/core/element_sequence.hpp>
#include <kz/core/element_handle.hpp>
#include <kz/core/model_element.hpp>
#include <kz/core/primitive_sequence.hpp>

#pragma GCC visibility push(default)

namespace comparisons::viewmodel::parameter::kzcore {

class EntryImpl;

// One row of the parameter table: one optional parameter per side, in side
// order, and the edit types of its side pairs.
class Entry : public kz::core::ElementHandle<Entry, EntryImpl> {
public:
    using ElementHandle::ElementHandle;

    // "comparisons.viewmodel.parameter.kzcore.Entry"
    static kz::core::meta::Class metaClass();
};

class EntryImpl : public kz::core::ModelElementImpl {
public:
    using EditTypes = kz::core::PrimitiveSequence<utils::kzcore::EditType>;
    using Parameters = kz::core::ElementSequence<OptionalParameter>;

    using ModelElementImpl::ModelElementImpl;

    Parameters const& getParameters() const;
    Parameters& getParametersMutable();
    EditTypes const& getEditTypes() const;
    EditTypes& getEditTypesMutable();
};

} // namespace comparisons::viewmodel::parameter::kzcore

#pragma GCC visibility pop
