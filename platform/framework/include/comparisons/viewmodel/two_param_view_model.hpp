#pragma once

#include "comparisons/viewmodel/unfiltered_param_view_model.hpp"

#include <cstdint>

#pragma GCC visibility push(default)

namespace comparisons::viewmodel {

// The two-way parameter view model: the table, and how many of its entries
// are present on one side only or changed. Whoever fills the table sets the
// counters.
class TwoParamViewModel : public UnfilteredParamViewModel {
public:
    std::uint32_t firstOnlyCount = 0;  // entries present on side 0 only
    std::uint32_t secondOnlyCount = 0; // entries present on side 1 only
    std::uint32_t changedCount = 0;    // entries present on both sides whose values differ
};

} // namespace comparisons::viewmodel

#pragma GCC visibility pop
