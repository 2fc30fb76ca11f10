#pragma once

#include "comparisons/core/type_erased_comparison.hpp"

#include <memory>

namespace comparisons {

// The view models are the framework's (comparisons/viewmodel/*.hpp).
namespace viewmodel {
class ViewModel;
class TwoParamViewModel;
} // namespace viewmodel

// Builds the parameter view model of a three-way comparison. The host asks
// canHandle first and calls create only on a factory that answered true.
class ViewModelFactory {
public:
    virtual bool canHandle(TypeErasedComparison const& comparison) = 0;
    virtual std::unique_ptr<viewmodel::ViewModel> create(TypeErasedComparison const& comparison) = 0;
    virtual ~ViewModelFactory() = default;
};

// Builds the parameter view model of a two-way comparison; the same slots as
// ViewModelFactory, with the two-way view model as the result.
class TwoViewModelFactory {
public:
    virtual bool canHandle(TypeErasedComparison const& comparison) = 0;
    virtual std::unique_ptr<viewmodel::TwoParamViewModel> create(TypeErasedComparison const& comparison) = 0;
    virtual ~TwoViewModelFactory() = default;
};

} // namespace comparisons
