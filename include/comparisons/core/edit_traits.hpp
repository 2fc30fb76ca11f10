#pragma once

#include "comparisons/core/stateful_edit.hpp"

#include <array>
#include <cstddef>

namespace comparisons {

// What generic graph code reads from an edit value: its side count and its
// per-side values. A StatefulEdit keeps them in `sides`; a plain per-side
// array (the keyword edit) is its own per-side values.
template <class E>
struct EditTraits;

template <class T, std::size_t N>
struct EditTraits<StatefulEdit<T, N>> {
    static constexpr std::size_t sideCount = N;
    static std::array<T, N> const& perSide(StatefulEdit<T, N> const& edit) { return edit.sides; }
};

template <class T, std::size_t N>
struct EditTraits<std::array<T, N>> {
    static constexpr std::size_t sideCount = N;
    static std::array<T, N> const& perSide(std::array<T, N> const& edit) { return edit; }
};

// The side count N of the edit type E.
template <class E>
constexpr std::size_t num_sides()
{
    return EditTraits<E>::sideCount;
}

// The per-side values of an edit, in side order.
template <class E>
auto const& perSideValues(E const& edit)
{
    return EditTraits<E>::perSide(edit);
}

} // namespace comparisons
