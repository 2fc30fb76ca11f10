/*
 * Turns a type-erased two-way comparison into a view model holding a table and three counters.
 * Both are derived from the same rows through the same row filter, so the counters agree with the
 * entries shown. The type test accepts either side count, while create needs a two-way comparison.
 */
#include "viewmodel/two_vorda_parameter_view_model_factory.hpp"

#include "foundation/parameter_comparison.hpp"
#include "viewmodel/can_handle.hpp"
#include "viewmodel/parameter_table_filling.hpp"
#include "viewmodel/row_filter.hpp"

#include <boost/type_erasure/any_cast.hpp>

#include <vector>

namespace vorda::comparisons {

namespace {

// Counts the shown rows present on side 0 only, on side 1 only, and on both
// with differing values.
void countEdits(::comparisons::viewmodel::TwoParamViewModel& viewModel,
                std::vector<ParameterComparisonItem<2>> const& rows)
{
    viewModel.firstOnlyCount = 0;
    viewModel.secondOnlyCount = 0;
    viewModel.changedCount = 0;
    for (ParameterComparisonItem<2> const& row : rows) {
        // Must match the filter used for the table, or the counters would include rows that have
        // no entry.
        if (!viewmodel::isShownRow(row)) continue;
        bool const first = bool(row.sides[0]);
        bool const second = bool(row.sides[1]);
        if (first && !second) ++viewModel.firstOnlyCount;
        if (!first && second) ++viewModel.secondOnlyCount;
        // Rows present on both sides with equal values raise no counter. One row on side 0 only,
        // one differing and one equal row give 1, 0 and 1.
        if (first && second && row.differs) ++viewModel.changedCount;
    }
}

} // namespace

bool TwoVordaParameterViewModelFactory::canHandle(::comparisons::TypeErasedComparison const& comparison)
{
    return viewmodel::canHandle(comparison);
}

std::unique_ptr<::comparisons::viewmodel::TwoParamViewModel>
TwoVordaParameterViewModelFactory::create(::comparisons::TypeErasedComparison const& comparison)
{
    auto const& rows = boost::type_erasure::any_cast<VordaParameterComparison<2> const&>(comparison).items;
    auto viewModel = std::make_unique<::comparisons::viewmodel::TwoParamViewModel>();
    viewmodel::fillParameterTable(*viewModel, rows);
    // Counts from the rows rather than from the finished table, so it needs nothing from the call
    // before it.
    countEdits(*viewModel, rows);
    return viewModel;
}

} // namespace vorda::comparisons
