#pragma once
// The road both set drivers take: match the elements of the sides by key,
// build the typed edit graph with its hierarchy, give every vertex its
// parameter comparison, convert to nodes, put the set's root over the
// top-level vertices and give the root the set's parameter comparison.
//
// Choices describes the set kind:
//   Set, Element                        the data-model handle types;
//   ElementRange                        a forward range of `const Element`;
//   match(sets)                         the element tuples of the N sets;
//   topLevelOf(set), childrenOf(element) the ranges the hierarchy is read from;
//   elementsEqual(a, b)                 whether two matched elements are unmodified;
//   ElementParameterComparator<N>, SetParameterComparator<N>.

#include "foundation/node_factories.hpp"
#include "foundation/per_side.hpp"
#include "sets/subcomparator_runs.hpp"
#include "foundation/typed_edit_graph.hpp"
#include "foundation/vertex_parameters.hpp"

#include "comparisons/core/stateful_edit.hpp"
#include "comparisons/core/utilities/side.hpp"
#include "comparisons/graph/add_root_vertex.hpp"
#include "comparisons/graph/edit_graph.hpp"
#include "comparisons/graph/to_type_erased_graph.hpp"

#include <boost/optional.hpp>

#include <array>
#include <cstddef>
#include <utility>

namespace vorda::comparisons::common {

template <class Choices, std::size_t N>
::comparisons::NodeEditGraph<N> compareSets(std::array<typename Choices::Set, N> const& sets)
{
    using Set = typename Choices::Set;
    using Element = typename Choices::Element;
    using ElementEdit = ::comparisons::StatefulEdit<boost::optional<Element>, N>;

    auto const tuples = Choices::template match<N>(sets);
    auto const topLevel = perSideFromLast<N>([&](std::size_t side) { return Choices::topLevelOf(sets[side]); });
    ElementNaming<Element, N> const naming{[](Element const& element) {
        return datamodel::makeNode<Element>(element).display;
    }};
    auto typed = buildTypedEditGraph<ElementEdit>(tuples, topLevel, &Choices::childrenOf, naming);

    typename Choices::template ElementParameterComparator<N> elementParameters;
    storeParameterComparisons(typed, elementParameters);

    ::comparisons::NodeEditGraph<N> result =
        ::comparisons::to_type_erased_graph(typed, &Choices::elementsEqual, &datamodel::makeNode<Element>);

    // The sub-comparators live until the driver returns.
    SubcomparatorRuns<N> subcomparatorRuns;
    auto const topLevelAfterGrafting = subcomparatorRuns.graftUnderVertices(result);

    // The set's root is never marked modified.
    ::comparisons::NodeEdit<N> rootEdit;
    for (std::size_t side = N; side-- > 0;)
        rootEdit.sides[side] = datamodel::makeNode<Set>(sets[side]);
    auto const root = ::comparisons::addRootVertex(result, std::move(rootEdit), topLevelAfterGrafting);

    subcomparatorRuns.graftUnderRoot(result, root);

    ::comparisons::StatefulEdit<boost::optional<Set>, N> setEdit;
    for (std::size_t side = 0; side < N; ++side)
        setEdit.sides[side] = sets[side];
    typename Choices::template SetParameterComparator<N> setParameters;
    result[root].parameters = setParameters.compare(setEdit).share();
    return result;
}

} // namespace vorda::comparisons::common
