#pragma once
// How links of different sides are matched and when a matched link counts as
// modified.

#include "foundation/typed_edit_graph.hpp"

#include <vorda/datamodel/link.hpp>
#include <vorda/datamodel/link_set.hpp>

#include <boost/range/any_range.hpp>

#include <array>
#include <cstddef>
#include <string>
#include <vector>

namespace vorda::comparisons::links {

// A side's links in ascending order of their keys in the set's link map.
using LinkRange = boost::any_range<vorda::datamodel::Link const, boost::iterators::forward_traversal_tag>;
LinkRange linksOf(vorda::datamodel::LinkSet const& set);

// number::keyText::keyTime by the match-key text rules.
std::string linkKey(vorda::datamodel::Link const& link);

// Equal changeStamp and equal changeText (code unit by code unit).
bool linksEqual(vorda::datamodel::Link const& a, vorda::datamodel::Link const& b);

// The links of each set, matched by linkKey: one tuple per key, in the match
// table's order (the table reserved for all links of all sides). Of two links
// of one side with one key, the later in key order takes the tuple's slot;
// the earlier ones are twins, paired across the sides in key order in tuples
// after those (see matchByKey).
template <std::size_t N>
std::vector<ElementTuple<vorda::datamodel::Link, N>> matchLinks(std::array<vorda::datamodel::LinkSet, N> const& sets);

extern template std::vector<ElementTuple<vorda::datamodel::Link, 2>>
matchLinks<2>(std::array<vorda::datamodel::LinkSet, 2> const& sets);
extern template std::vector<ElementTuple<vorda::datamodel::Link, 3>>
matchLinks<3>(std::array<vorda::datamodel::LinkSet, 3> const& sets);

} // namespace vorda::comparisons::links
