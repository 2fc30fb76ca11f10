/*
 * Supplies the matching half of a requirement-set comparison: items are gathered from each whole
 * set, paired by key, and a pair is then tested for change.
 */
#include "requirements/requirement_matching.hpp"

#include "foundation/match_key.hpp"
#include "foundation/per_side.hpp"

#include <kz/core/traversal/traversal.hpp>

namespace vorda::comparisons::requirements {

using vorda::datamodel::RequirementItem;
using vorda::datamodel::RequirementSet;

std::string requirementItemKey(RequirementItem const& item)
{
    return matchKey(item->getNumber(), item->getKeyText(), item->getKeyTime());
}

// Parent and children are not looked at, so a move alone does not fail this test.
bool requirementItemsEqual(RequirementItem const& a, RequirementItem const& b)
{
    return a->getChangeStamp() == b->getChangeStamp() && a->getChangeText() == b->getChangeText();
}

template <std::size_t N>
std::vector<ElementTuple<RequirementItem, N>> matchRequirementItems(std::array<RequirementSet, N> const& sets)
{
    // Following composition reaches nested items as well as root items. As the key names no
    // parent, an item moved under another parent still finds its match.
    auto const spec = kz::core::traversal::Spec::compositionTraversal();
    auto const itemsOfSides = perSideFromLast<N>(
        [&](std::size_t side) { return kz::core::traversal::ElementResult<RequirementItem>(spec, sets[side]); });
    // Unlike for links, nothing is reserved; reserving could change the order of the tuples.
    return matchByKey(itemsOfSides, &requirementItemKey, MatchTableReservation::None);
}

template std::vector<ElementTuple<RequirementItem, 2>>
matchRequirementItems<2>(std::array<RequirementSet, 2> const& sets);
template std::vector<ElementTuple<RequirementItem, 3>>
matchRequirementItems<3>(std::array<RequirementSet, 3> const& sets);

} // namespace vorda::comparisons::requirements
