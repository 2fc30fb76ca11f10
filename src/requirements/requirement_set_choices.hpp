#pragma once
// What the set comparison driver needs to know about requirement sets: items
// are matched across the whole set and form a hierarchy of root items and
// children.

#include "requirements/requirement_matching.hpp"
#include "requirements/requirement_parameter_comparators.hpp"

#include <vorda/datamodel/requirement_item.hpp>
#include <vorda/datamodel/requirement_set.hpp>

#include <boost/range/any_range.hpp>

#include <array>
#include <cstddef>

namespace vorda::comparisons::requirements {

struct RequirementSetChoices {
    using Set = vorda::datamodel::RequirementSet;
    using Element = vorda::datamodel::RequirementItem;
    using ElementRange = boost::any_range<Element const, boost::iterators::forward_traversal_tag>;

    template <std::size_t N>
    using ElementParameterComparator = RequirementParameterComparator<N>;
    template <std::size_t N>
    using SetParameterComparator = RequirementSetParameterComparator<N>;

    template <std::size_t N>
    static auto match(std::array<Set, N> const& sets)
    {
        return matchRequirementItems<N>(sets);
    }
    static ElementRange topLevelOf(Set const& set) { return ElementRange(set->getRootItems()); }
    static ElementRange childrenOf(Element const& item) { return ElementRange(item->getChildren()); }
    static bool elementsEqual(Element const& a, Element const& b) { return requirementItemsEqual(a, b); }
};

} // namespace vorda::comparisons::requirements
