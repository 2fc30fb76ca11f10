#pragma once

#include "comparisons/core/stateful_edit.hpp"
#include "foundation/core/diag.hpp"

#include <boost/current_function.hpp>

#include <array>
#include <cstddef>
#include <cstdint>
#include <utility>

namespace comparisons {

// A side code. Two-way comparisons use the codes 0 and 1, three-way ones
// (base, mine, theirs) the codes 2, 3 and 4; either kind selects the array
// index of its place in that list. Applying a code to a per-side value of the
// other kind is a programming error and ends the process.
class Side {
public:
    using Code = std::uint16_t;

    constexpr explicit Side(Code code) noexcept : code_(code) {}

    constexpr Code code() const noexcept { return code_; }

    template <class X, std::size_t N>
    X& operator()(std::array<X, N>& values) const
    {
        return values[indexIn<N>(BOOST_CURRENT_FUNCTION)];
    }

    template <class X, std::size_t N>
    X const& operator()(std::array<X, N> const& values) const
    {
        return values[indexIn<N>(BOOST_CURRENT_FUNCTION)];
    }

    template <class T, std::size_t N>
    T& operator()(StatefulEdit<T, N>& edit) const
    {
        return edit.sides[indexIn<N>(BOOST_CURRENT_FUNCTION)];
    }

    template <class T, std::size_t N>
    T const& operator()(StatefulEdit<T, N> const& edit) const
    {
        return edit.sides[indexIn<N>(BOOST_CURRENT_FUNCTION)];
    }

    friend constexpr bool operator==(Side a, Side b) noexcept { return a.code_ == b.code_; }
    friend constexpr bool operator!=(Side a, Side b) noexcept { return a.code_ != b.code_; }

private:
    // Where this header's mismatch diagnostics say they come from.
    static constexpr char const* diagnosticFile = "comparisons/core/utilities/side";
    static constexpr int twoWayMismatchLine = 106;
    static constexpr int threeWayMismatchLine = 120;

    // The array index this code selects among N sides; a code of the other
    // kind terminates, naming the selecting operation `function`.
    template <std::size_t N>
    std::size_t indexIn(char const* function) const
    {
        static_assert(N == 2 || N == 3, "a comparison has two or three sides");
        if constexpr (N == 2) {
            if (code_ > 1)
                foundation::core::diag::terminate("Cannot apply a ThreeWaySide to `TwoWayProduct` p.",
                                                  diagnosticFile, twoWayMismatchLine, function);
            return code_;
        } else {
            if (code_ < 2 || code_ > 4)
                foundation::core::diag::terminate("Cannot apply `base`, `mine` or `theirs` to `Product`",
                                                  diagnosticFile, threeWayMismatchLine, function);
            return code_ - 2u;
        }
    }

    Code code_;
};

namespace detail {

template <std::size_t N, std::size_t... Index>
constexpr std::array<Side, N> sidesInOrder(std::index_sequence<Index...>)
{
    static_assert(N == 2 || N == 3, "a comparison has two or three sides");
    constexpr std::size_t firstCode = N == 2 ? 0 : 2;
    return {{Side(static_cast<Side::Code>(firstCode + Index))...}};
}

} // namespace detail

// The sides of an N-sided comparison in side order, for loops over the sides.
template <std::size_t N>
inline constexpr std::array<Side, N> allSides = detail::sidesInOrder<N>(std::make_index_sequence<N>{});

inline constexpr std::array<Side, 2> const& twoWaySides = allSides<2>;
inline constexpr std::array<Side, 3> const& threeWaySides = allSides<3>;

} // namespace comparisons
