#pragma once

#include "foundation/parameter_comparison.hpp"

#include "comparisons/viewmodel/unfiltered_param_view_model.hpp"

#include <cstddef>
#include <vector>

namespace vorda::comparisons::viewmodel {

// Replaces the entries of the view model's table with one entry per shown
// row, in row order: N optional parameters (the property name and value text
// of each present side, none for an absent one) and the row's edit types.
// All changes are made in one transaction of the view model's model, which
// is committed only when every entry is in place: if anything fails, the
// model is left as it was and the failure propagates.
template <std::size_t N>
void fillParameterTable(::comparisons::viewmodel::UnfilteredParamViewModel& viewModel,
                        std::vector<ParameterComparisonItem<N>> const& rows);

extern template void fillParameterTable<2>(::comparisons::viewmodel::UnfilteredParamViewModel&,
                                           std::vector<ParameterComparisonItem<2>> const&);
extern template void fillParameterTable<3>(::comparisons::viewmodel::UnfilteredParamViewModel&,
                                           std::vector<ParameterComparisonItem<3>> const&);

} // namespace vorda::comparisons::viewmodel
