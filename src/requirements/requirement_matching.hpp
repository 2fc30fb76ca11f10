#pragma once
// How requirement items of different sides are matched and when a matched
// item counts as modified.

#include "foundation/typed_edit_graph.hpp"

#include <vorda/datamodel/requirement_item.hpp>
#include <vorda/datamodel/requirement_set.hpp>

#include <array>
#include <cstddef>
#include <string>
#include <vector>

namespace vorda::comparisons::requirements {

// number::keyText::keyTime by the match-key text rules.
std::string requirementItemKey(vorda::datamodel::RequirementItem const& item);

// Equal changeStamp and equal changeText (code unit by code unit).
bool requirementItemsEqual(vorda::datamodel::RequirementItem const& a, vorda::datamodel::RequirementItem const& b);

// Every requirement item contained in each set, matched by requirementItemKey:
// one tuple per key, in the match table's order. Of two items of one side
// with one key, the later in traversal order takes the tuple's slot; the
// earlier ones are twins, paired across the sides in their traversal order in
// tuples after those (see matchByKey).
template <std::size_t N>
std::vector<ElementTuple<vorda::datamodel::RequirementItem, N>>
matchRequirementItems(std::array<vorda::datamodel::RequirementSet, N> const& sets);

extern template std::vector<ElementTuple<vorda::datamodel::RequirementItem, 2>>
matchRequirementItems<2>(std::array<vorda::datamodel::RequirementSet, 2> const& sets);
extern template std::vector<ElementTuple<vorda::datamodel::RequirementItem, 3>>
matchRequirementItems<3>(std::array<vorda::datamodel::RequirementSet, 3> const& sets);

} // namespace vorda::comparisons::requirements
