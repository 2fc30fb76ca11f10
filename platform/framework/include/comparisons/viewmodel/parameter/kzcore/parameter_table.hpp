/*
 * Pairs a handle, which carries the class, with an implementation that reaches the table's entries
 * through one sequence type for both reading and changing.
 */
#pragma once

#include "comparisons/viewmodel/parameter/kzcore/entry.hpp"

#include <kz/core/element_sequence.hpp>
#include <kz/core/element_handle.hpp>
#include <kz/core/model_element.hpp>

#pragma GCC visibility push(default)

namespace comparisons::viewmodel::parameter::kzcore {

class ParameterTableImpl;

// The parameter table of a view model: its entries in display order.
class ParameterTable : public kz::core::ElementHandle<ParameterTable, ParameterTableImpl> {
public:
    using ElementHandle::ElementHandle;

    // "comparisons.viewmodel.parameter.kzcore.ParameterTable"
    static kz::core::meta::Class metaClass();
};

class ParameterTableImpl : public kz::core::ModelElementImpl {
public:
    using Entries = kz::core::ElementSequence<Entry>;

    using ModelElementImpl::ModelElementImpl;

    Entries const& getEntries() const;
    // Looks up the same property as getEntries(), so what is added or removed here is what readers
    // of the table see.
    Entries& getEntriesMutable();
};

} // namespace comparisons::viewmodel::parameter::kzcore

#pragma GCC visibility pop
