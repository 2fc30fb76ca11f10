/*
 * Builds a new list with new factories on each call, and the caller owns both. The two lists
 * differ in element type because the two-way create returns a TwoParamViewModel, the three-way one
 * a general ViewModel.
 */
#include "vorda/comparisons/viewmodel.hpp"

#include "viewmodel/three_vorda_parameter_view_model_factory.hpp"
#include "viewmodel/two_vorda_parameter_view_model_factory.hpp"

namespace vorda::comparisons::viewmodel {

std::vector<std::unique_ptr<::comparisons::TwoViewModelFactory>> getViewModelFactoriesTwoWay()
{
    std::vector<std::unique_ptr<::comparisons::TwoViewModelFactory>> factories;
    // Added with push_back because an initializer list would need to copy the unique_ptr.
    factories.push_back(std::make_unique<TwoVordaParameterViewModelFactory>());
    return factories;
}

std::vector<std::unique_ptr<::comparisons::ViewModelFactory>> getViewModelFactoriesThreeWay()
{
    std::vector<std::unique_ptr<::comparisons::ViewModelFactory>> factories;
    factories.push_back(std::make_unique<ThreeVordaParameterViewModelFactory>());
    return factories;
}

} // namespace vorda::comparisons::viewmodel
