#pragma once

#include "comparisons/view_model_factory.hpp"
#include "comparisons/viewmodel/view_model.hpp"

#include <memory>

namespace vorda::comparisons {

// Fills an unfiltered parameter view model from a three-way parameter
// comparison: three optional parameters and three edit types per shown row.
class ThreeVordaParameterViewModelFactory : public ::comparisons::ViewModelFactory {
public:
    bool canHandle(::comparisons::TypeErasedComparison const& comparison) override;
    // Hands over a comparisons::viewmodel::UnfilteredParamViewModel. Throws
    // boost::type_erasure::bad_any_cast, before anything is made, for a
    // comparison that is not a three-way parameter comparison.
    std::unique_ptr<::comparisons::viewmodel::ViewModel>
    create(::comparisons::TypeErasedComparison const& comparison) override;
};

} // namespace vorda::comparisons
