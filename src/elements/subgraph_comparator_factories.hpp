#pragma once
// The fixed, ordered list of the element families' factories that the set
// drivers run below every vertex.

#include "elements/subgraph_comparator_factory.hpp"

#include "comparisons/core/node.hpp"
#include "comparisons/core/utilities/side.hpp"
#include "comparisons/graph/edit_graph.hpp"

#include <boost/optional.hpp>

#include <cstddef>
#include <memory>
#include <vector>

namespace vorda::comparisons {

template <std::size_t N>
using SubgraphComparatorFactoryList = std::vector<std::unique_ptr<SubgraphComparatorFactory<N>>>;

// One new factory per family, in this order: link sources, link
// destinations, comments, keywords, attribute items, attribute registries.
// The order is the order of a vertex's grafted subgraphs.
template <std::size_t N>
SubgraphComparatorFactoryList<N> getSubgraphComparatorFactories();

// Instantiated for N = 2 and N = 3.

// Whether the node has the type of an owner of some family's elements, which
// every family's applicability requires.
bool isFamilyOwnerType(boost::optional<::comparisons::Node> const& node);

// False where no family of the list applies to edit: no side's node has an
// owner's type. A driver passes such a vertex by without asking each family.
template <std::size_t N>
bool mayOwnFamilyElements(::comparisons::NodeEdit<N> const& edit)
{
    for (::comparisons::Side const side : ::comparisons::allSides<N>)
        if (isFamilyOwnerType(side(edit)))
            return true;
    return false;
}

} // namespace vorda::comparisons
