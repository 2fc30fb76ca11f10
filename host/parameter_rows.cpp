/*
 * Tells whether a parameter comparison has a change to show, by walking its rows and stopping at
 * the first shown row with a side pair that differs.
 */
#include "parameter_rows.hpp"

#include "foundation/parameter_comparison.hpp"
#include "viewmodel/row_filter.hpp"

#include "comparisons/core/side_pairs.hpp"

#include <boost/type_erasure/any_cast.hpp>

namespace vorda_diff {

template <std::size_t N>
bool parameterRowsShowChange(comparisons::TypeErasedComparison const& comparison)
{
    using Pairs = comparisons::SidePairs<N>;
    // A cast to a reference throws when the comparison holds another type.
    auto const& rows = boost::type_erasure::any_cast<vorda::comparisons::VordaParameterComparison<N> const&>(comparison);
    for (auto const& row : rows.items) {
        if (!vorda::comparisons::viewmodel::isShownRow(row))
            continue;
        for (std::size_t pair = 0; pair < Pairs::pairs.size(); ++pair) {
            auto const [first, second] = Pairs::pairs[pair];
            // A property present on only one side of the pair is a change even where the differs
            // flag is clear.
            if (bool(row.sides[first]) != bool(row.sides[second]) || Pairs::flag(row.differs, pair))
                return true;
        }
    }
    return false;
}

template bool parameterRowsShowChange<2>(comparisons::TypeErasedComparison const&);
template bool parameterRowsShowChange<3>(comparisons::TypeErasedComparison const&);

} // namespace vorda_diff
