#pragma once

#include "comparisons/core/side_pairs.hpp"

#include <array>
#include <cstddef>

namespace comparisons {

// The edit value of one vertex: the element of every side, in side order, and
// whether the sides differ (see SidePairs for the layout of `modified`).
// A default edit holds a default value on every side and no flag set.
template <class T, std::size_t N>
struct StatefulEdit {
    static_assert(N == 2 || N == 3, "a comparison has two or three sides");

    std::array<T, N> sides{};
    ModifiedState<N> modified{};
};

} // namespace comparisons
