#pragma once
// Reads a parameter comparison of this library straight from its rows, as
// the parameter table would show it, without building the table.

#include "comparisons/core/type_erased_comparison.hpp"

#include <cstddef>

namespace vorda_diff {

// Whether the parameter table of the comparison would show an edit type
// other than unchanged: a shown row (the rule of the view-model factories)
// with a side pair where one side only is present or the values differ.
// The comparison must be one the library's factories handle.
template <std::size_t N>
bool parameterRowsShowChange(comparisons::TypeErasedComparison const& comparison);

extern template bool parameterRowsShowChange<2>(comparisons::TypeErasedComparison const&);
extern template bool parameterRowsShowChange<3>(comparisons::TypeErasedComparison const&);

} // namespace vorda_diff
