/*
 * Supplies the link half of a set comparison: linksOf lists a side's links, linkKey decides which
 * of them pair up, and linksEqual whether a pair changed.
 */
#include "links/link_matching.hpp"

#include "foundation/match_key.hpp"
#include "foundation/per_side.hpp"

namespace vorda::comparisons::links {

using vorda::datamodel::Link;
using vorda::datamodel::LinkSet;

LinkRange linksOf(LinkSet const& set)
{
    return LinkRange(set->getLinks());
}

std::string linkKey(Link const& link)
{
    return matchKey(link->getNumber(), link->getKeyText(), link->getKeyTime());
}

// A difference in any other attribute does not make the link modified.
bool linksEqual(Link const& a, Link const& b)
{
    return a->getChangeStamp() == b->getChangeStamp() && a->getChangeText() == b->getChangeText();
}

template <std::size_t N>
std::vector<ElementTuple<Link, N>> matchLinks(std::array<LinkSet, N> const& sets)
{
    auto const linksOfSides = perSideFromLast<N>([&](std::size_t side) { return linksOf(sets[side]); });
    // Tuples come out in table order, so changing the reservation can reorder them; sides of 3 and
    // 4 links reserve for 7.
    return matchByKey(linksOfSides, &linkKey, MatchTableReservation::TotalElementCount);
}

template std::vector<ElementTuple<Link, 2>> matchLinks<2>(std::array<LinkSet, 2> const& sets);
template std::vector<ElementTuple<Link, 3>> matchLinks<3>(std::array<LinkSet, 3> const& sets);

} // namespace vorda::comparisons::links
