/*
 * Turns a type-erased three-way comparison into a filled view model, with the shared helpers doing
 * both the type test and the filling. canHandle accepts either side count, so a caller must itself
 * pass only three-way comparisons to create.
 */
#include "viewmodel/three_vorda_parameter_view_model_factory.hpp"

#include "foundation/parameter_comparison.hpp"
#include "viewmodel/can_handle.hpp"
#include "viewmodel/parameter_table_filling.hpp"

#include "comparisons/viewmodel/unfiltered_param_view_model.hpp"

#include <boost/type_erasure/any_cast.hpp>

namespace vorda::comparisons {

bool ThreeVordaParameterViewModelFactory::canHandle(::comparisons::TypeErasedComparison const& comparison)
{
    return viewmodel::canHandle(comparison);
}

std::unique_ptr<::comparisons::viewmodel::ViewModel>
ThreeVordaParameterViewModelFactory::create(::comparisons::TypeErasedComparison const& comparison)
{
    // Refers to the items inside comparison without copying them, so comparison must outlive the
    // filling.
    auto const& rows = boost::type_erasure::any_cast<VordaParameterComparison<3> const&>(comparison).items;
    auto viewModel = std::make_unique<::comparisons::viewmodel::UnfilteredParamViewModel>();
    viewmodel::fillParameterTable(*viewModel, rows);
    return viewModel;
}

} // namespace vorda::comparisons
