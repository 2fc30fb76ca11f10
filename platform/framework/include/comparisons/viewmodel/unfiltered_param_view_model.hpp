#pragma once

#include "comparisons/viewmodel/parameter/kzcore/parameter_table.hpp"
#include "comparisons/viewmodel/view_model.hpp"

#include <kz/core/handles.hpp>

#pragma GCC visibility push(default)

namespace comparisons::viewmodel {

// A parameter view model that shows every entry of its table. It owns a model
// of its own, which holds the (initially empty) parameter table.
class UnfilteredParamViewModel : public ViewModel {
public:
    UnfilteredParamViewModel();
    ~UnfilteredParamViewModel() override;

    kz::core::Model const& getModel() const { return model_; }
    parameter::kzcore::ParameterTable const& getParameterTable() const { return table_; }

private:
    kz::core::Model model_;
    parameter::kzcore::ParameterTable table_;
};

} // namespace comparisons::viewmodel

#pragma GCC visibility pop
