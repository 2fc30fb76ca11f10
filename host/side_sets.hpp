#pragma once
// Sets of sides and of side pairs as small bit sets: bit k of a SideSet
// stands for side k (in side order), bit p of a PairSet for the pair
// comparisons::SidePairs<N>::pairs[p].

#include "comparisons/core/side_pairs.hpp"
#include "comparisons/core/utilities/side.hpp"
#include "comparisons/graph/edit_graph.hpp"

#include <cstddef>
#include <cstdint>

namespace vorda_diff {

using SideSet = std::uint8_t;
using PairSet = std::uint8_t;

inline bool hasSide(SideSet sides, std::size_t side) { return ((sides >> side) & 1u) != 0; }
inline bool hasPair(PairSet pairs, std::size_t pair) { return ((pairs >> pair) & 1u) != 0; }

// The pair of sides a and b (a != b), in either order.
template <std::size_t N>
constexpr std::size_t pairOf(std::size_t a, std::size_t b)
{
    auto const& pairs = comparisons::SidePairs<N>::pairs;
    for (std::size_t pair = 0; pair < pairs.size(); ++pair)
        if ((pairs[pair].first == a && pairs[pair].second == b) || (pairs[pair].first == b && pairs[pair].second == a))
            return pair;
    return pairs.size();
}

// The pairs whose two sides both are, or both are not, in sides: none of
// them tells the sides apart.
template <std::size_t N>
PairSet pairsAgreeingOn(SideSet sides)
{
    PairSet agreeing = 0;
    auto const& pairs = comparisons::SidePairs<N>::pairs;
    for (std::size_t pair = 0; pair < pairs.size(); ++pair)
        if (hasSide(sides, pairs[pair].first) == hasSide(sides, pairs[pair].second))
            agreeing |= PairSet(1u << pair);
    return agreeing;
}

// The pairs whose two sides are both in sides.
template <std::size_t N>
PairSet pairsWithin(SideSet sides)
{
    PairSet within = 0;
    auto const& pairs = comparisons::SidePairs<N>::pairs;
    for (std::size_t pair = 0; pair < pairs.size(); ++pair)
        if (hasSide(sides, pairs[pair].first) && hasSide(sides, pairs[pair].second))
            within |= PairSet(1u << pair);
    return within;
}

// The sides an edge records (side codes of another kind are not sides of
// this graph and count for none).
template <std::size_t N>
SideSet recordedSides(comparisons::graph_detail::EditRelationships<N> const& relation)
{
    SideSet sides = 0;
    for (comparisons::Side const side : relation.sides)
        for (std::size_t index = 0; index < N; ++index)
            if (comparisons::allSides<N>[index] == side)
                sides |= SideSet(1u << index);
    return sides;
}

// The sides that hold the element.
template <std::size_t N>
SideSet presentSides(comparisons::NodeEdit<N> const& edit)
{
    SideSet sides = 0;
    for (std::size_t index = 0; index < N; ++index)
        if (edit.sides[index])
            sides |= SideSet(1u << index);
    return sides;
}

// The node of the first side that holds the element, or null.
template <std::size_t N>
comparisons::Node const* firstNode(comparisons::NodeEdit<N> const& edit)
{
    for (auto const& node : edit.sides)
        if (node)
            return &*node;
    return nullptr;
}

// The pairs whose modified flag is set.
template <std::size_t N>
PairSet modifiedPairs(comparisons::ModifiedState<N> const& flags)
{
    PairSet pairs = 0;
    for (std::size_t pair = 0; pair < comparisons::SidePairs<N>::pairs.size(); ++pair)
        if (comparisons::SidePairs<N>::flag(flags, pair))
            pairs |= PairSet(1u << pair);
    return pairs;
}

// The first side in sides, or N when there is none.
template <std::size_t N>
std::size_t firstSideOf(SideSet sides)
{
    std::size_t side = 0;
    while (side < N && !hasSide(sides, side))
        ++side;
    return side;
}

} // namespace vorda_diff
