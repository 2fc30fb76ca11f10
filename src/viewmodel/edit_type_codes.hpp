#pragma once

#include "foundation/parameter_comparison.hpp"

#include "comparisons/core/side_pairs.hpp"
#include "comparisons/viewmodel/utils/kzcore/edit_type.hpp"

#include <array>
#include <cstddef>

namespace vorda::comparisons::viewmodel {

using ::comparisons::viewmodel::utils::kzcore::EditType;

// The edit type of an ordered side pair (first, second). A pair with neither
// side present counts as present on both.
EditType editTypeCode(bool firstPresent, bool secondPresent, bool differs);

// The side pairs whose edit types an entry shows, in display order, as
// indexes into SidePairs<N>::pairs: two-way the one pair; three-way mine
// against base (1, 0), mine against theirs (1, 2), base against theirs (0, 2).
template <std::size_t N>
struct EditTypeOrder;

template <>
struct EditTypeOrder<2> {
    static constexpr std::array<std::size_t, 1> pairIndexes{{0}};
};

template <>
struct EditTypeOrder<3> {
    static constexpr std::array<std::size_t, 3> pairIndexes{{0, 2, 1}};
};

template <std::size_t N>
using EditTypeCodes = std::array<EditType, EditTypeOrder<N>::pairIndexes.size()>;

// The edit types of a row, in display order.
template <std::size_t N>
EditTypeCodes<N> editTypeCodes(ParameterComparisonItem<N> const& row)
{
    EditTypeCodes<N> codes{};
    for (std::size_t i = 0; i < codes.size(); ++i) {
        std::size_t const pair = EditTypeOrder<N>::pairIndexes[i];
        auto const [first, second] = ::comparisons::SidePairs<N>::pairs[pair];
        codes[i] = editTypeCode(bool(row.sides[first]), bool(row.sides[second]),
                                ::comparisons::SidePairs<N>::flag(row.differs, pair));
    }
    return codes;
}

} // namespace vorda::comparisons::viewmodel
