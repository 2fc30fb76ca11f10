#pragma once
// How the children of the sides form the tuples of a family's subgraph, one
// tuple per vertex.

#include "foundation/typed_edit_graph.hpp"

#include <array>
#include <cstddef>
#include <type_traits>
#include <vector>

namespace vorda::comparisons {

// Elements of different sides are matched under keyOf(element): one tuple
// per distinct key, in the iteration order of a match table reserved for the
// children of all sides. Of two elements of one side with one key the later
// takes the tuple; objects pair their earlier twins across the sides in
// tuples of their own, values drop them (see matchByKey).
template <auto keyOf>
struct MatchByKey {
    template <std::size_t N, class Range>
    static auto tuples(std::array<Range, N> const& children, ElementIdentity identity)
    {
        return matchByKey(children, keyOf, MatchTableReservation::TotalElementCount, identity);
    }
};

// Each side has at most one element, and the elements of the sides belong
// together by their role: one tuple holds them all. When no side has an
// element there is no tuple (a vertex must hold an element somewhere).
struct PairByRole {
    template <std::size_t N, class Range>
    static auto tuples(std::array<Range, N> const& children, ElementIdentity)
    {
        using T = std::decay_t<decltype(*std::begin(children[0]))>;
        std::vector<ElementTuple<T, N>> tuples;
        ElementTuple<T, N> tuple;
        bool anySide = false;
        for (std::size_t index = 0; index < N; ++index) {
            for (T const& element : children[index]) {
                tuple[index] = element;
                anySide = true;
            }
        }
        if (anySide)
            tuples.push_back(tuple);
        return tuples;
    }
};

} // namespace vorda::comparisons
