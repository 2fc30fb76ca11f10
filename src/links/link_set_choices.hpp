#pragma once
// What the set comparison driver needs to know about link sets: links are
// the set's link map in key order, and they form no hierarchy.

#include "links/link_matching.hpp"
#include "links/link_parameter_comparators.hpp"

#include <vorda/datamodel/link.hpp>
#include <vorda/datamodel/link_set.hpp>

#include <array>
#include <cstddef>

namespace vorda::comparisons::links {

struct LinkSetChoices {
    using Set = vorda::datamodel::LinkSet;
    using Element = vorda::datamodel::Link;
    using ElementRange = LinkRange;

    template <std::size_t N>
    using ElementParameterComparator = LinkParameterComparator<N>;
    template <std::size_t N>
    using SetParameterComparator = LinkSetParameterComparator<N>;

    template <std::size_t N>
    static auto match(std::array<Set, N> const& sets)
    {
        return matchLinks<N>(sets);
    }
    static ElementRange topLevelOf(Set const& set) { return linksOf(set); }
    static ElementRange childrenOf(Element const&) { return ElementRange(); }
    static bool elementsEqual(Element const& a, Element const& b) { return linksEqual(a, b); }
};

} // namespace vorda::comparisons::links
