#pragma once

#include "comparisons/core/type_erased_comparison.hpp"

namespace vorda::comparisons::viewmodel {

// Whether a comparison is a parameter comparison of this system (either side
// count): its type string is exactly "vorda_parameter_comparison".
bool canHandle(::comparisons::TypeErasedComparison const& comparison);

} // namespace vorda::comparisons::viewmodel
