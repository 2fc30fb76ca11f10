#pragma once

#include <array>
#include <cstddef>
#include <utility>

namespace comparisons {

// The pairs of side indexes whose differences a comparison records, and the
// flags that hold one answer per pair. Two sides give one pair and a single
// flag; three sides give the pairs (1, 0), (0, 2) and (1, 2), in that order.
template <std::size_t N>
struct SidePairs;

template <>
struct SidePairs<2> {
    using Flags = bool;
    static constexpr std::array<std::pair<std::size_t, std::size_t>, 1> pairs{{{0, 1}}};
    static bool& flag(Flags& flags, std::size_t) { return flags; }
    static bool flag(Flags const& flags, std::size_t) { return flags; }
};

template <>
struct SidePairs<3> {
    using Flags = std::array<bool, 3>;
    static constexpr std::array<std::pair<std::size_t, std::size_t>, 3> pairs{{{1, 0}, {0, 2}, {1, 2}}};
    static bool& flag(Flags& flags, std::size_t pair) { return flags[pair]; }
    static bool flag(Flags const& flags, std::size_t pair) { return flags[pair]; }
};

// The `modified` state of an N-sided edit.
template <std::size_t N>
using ModifiedState = typename SidePairs<N>::Flags;

// Builds the per-pair flags of N sides: the flag of pair (i, j) is differs(i, j).
// differs is called once per pair, in pair order.
template <std::size_t N, class Differs>
ModifiedState<N> pairwiseFlags(Differs&& differs)
{
    ModifiedState<N> flags{};
    for (std::size_t pair = 0; pair < SidePairs<N>::pairs.size(); ++pair) {
        auto const [first, second] = SidePairs<N>::pairs[pair];
        SidePairs<N>::flag(flags, pair) = differs(first, second);
    }
    return flags;
}

} // namespace comparisons
