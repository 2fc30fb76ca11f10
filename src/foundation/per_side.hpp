#pragma once
// Per-side values made from the last side to the first.

#include <algorithm>
#include <array>
#include <cstddef>
#include <utility>

namespace vorda::comparisons {

namespace per_side_detail {

template <std::size_t N, class Make, std::size_t... Index>
auto makeFromLast(Make const& make, std::index_sequence<Index...>)
{
    // The elements of a braced list are made in list order: the last side first.
    std::array<decltype(make(std::size_t{})), N> values{{make(N - 1 - Index)...}};
    std::reverse(values.begin(), values.end());
    return values;
}

} // namespace per_side_detail

// The array of make(i) for the side indexes i = 0 .. N-1, in side order; the
// values are made from the last side to the first.
template <std::size_t N, class Make>
auto perSideFromLast(Make const& make)
{
    return per_side_detail::makeFromLast<N>(make, std::make_index_sequence<N>{});
}

} // namespace vorda::comparisons
