#pragma once

#include "foundation/parameter_comparison.hpp"

#include <kz/core/meta/property.hpp>

#include <cstddef>

namespace vorda::comparisons::viewmodel {

// Whether the property holds primitive values: its type is not a class of
// model elements.
bool isPrimitiveTyped(kz::core::meta::Property const& property);

// Whether the property takes at most one value: its upper bound, read as an
// unsigned number, is 0 or 1.
bool isSingleValued(kz::core::meta::Property const& property);

// Whether a row gets a table entry: some side is present with a primitive,
// single-valued property.
template <std::size_t N>
bool isShownRow(ParameterComparisonItem<N> const& row)
{
    for (std::size_t side = N; side-- > 0;) {
        auto const& present = row.sides[side];
        if (present && isPrimitiveTyped(present->first) && isSingleValued(present->first)) return true;
    }
    return false;
}

} // namespace vorda::comparisons::viewmodel
