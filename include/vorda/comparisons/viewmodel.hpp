#pragma once

#include "vorda/export.hpp"

#include "comparisons/view_model_factory.hpp"
#include "comparisons/viewmodel/two_param_view_model.hpp"
#include "comparisons/viewmodel/unfiltered_param_view_model.hpp"

#include <memory>
#include <vector>

namespace vorda::comparisons::viewmodel {

// The view-model factories of two-way parameter comparisons: one factory.
VORDA_EXPORT std::vector<std::unique_ptr<::comparisons::TwoViewModelFactory>> getViewModelFactoriesTwoWay();

// The view-model factories of three-way parameter comparisons: one factory.
VORDA_EXPORT std::vector<std::unique_ptr<::comparisons::ViewModelFactory>> getViewModelFactoriesThreeWay();

} // namespace vorda::comparisons::viewmodel
