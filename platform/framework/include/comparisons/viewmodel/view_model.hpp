#pragma once

#pragma GCC visibility push(default)

namespace comparisons::viewmodel {

// Base of the view models the host shows; it owns them through this type.
class ViewModel {
public:
    ViewModel() = default;
    ViewModel(ViewModel const&) = delete;
    ViewModel& operator=(ViewModel const&) = delete;
    virtual ~ViewModel();
};

} // namespace comparisons::viewmodel

#pragma GCC visibility pop
