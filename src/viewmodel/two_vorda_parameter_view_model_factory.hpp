#pragma once

#include "comparisons/view_model_factory.hpp"
#include "comparisons/viewmodel/two_param_view_model.hpp"

#include <memory>

namespace vorda::comparisons {

// Fills the two-way parameter view model from a two-way parameter comparison:
// two optional parameters and one edit type per shown row, and the counts of
// rows present on one side only and of changed rows.
class TwoVordaParameterViewModelFactory : public ::comparisons::TwoViewModelFactory {
public:
    bool canHandle(::comparisons::TypeErasedComparison const& comparison) override;
    // Throws boost::type_erasure::bad_any_cast, before anything is made, for
    // a comparison that is not a two-way parameter comparison.
    std::unique_ptr<::comparisons::viewmodel::TwoParamViewModel>
    create(::comparisons::TypeErasedComparison const& comparison) override;
};

} // namespace vorda::comparisons
