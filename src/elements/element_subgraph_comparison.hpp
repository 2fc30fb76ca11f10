#pragma once
// The comparison of one family of elements below a vertex of a driver's
// graph, written once for every family (element_family.hpp lists a family's
// choices):
//  1. applicability: some side's node is an owner with elements of the family;
//  2. the children of every side's owner;
//  3. matching them into tuples;
//  4. the typed edit graph: one vertex per tuple, top-level on the sides that
//     hold it, at the element's place in its side's order; no edges; an
//     element listed twice by one owner is refused, named by its node, the
//     family's list name and the owner's node;
//  5. the vertices' parameter comparisons;
//  6. conversion to nodes, the modified flags from the family's equality test;
//  7. the grouping root, on the sides whose node qualifies, with the flags of
//     the compared vertex;
//  8. the result: the node graph, keepAlive empty.

#include "elements/element_family.hpp"

#include "foundation/typed_edit_graph.hpp"
#include "foundation/vertex_parameters.hpp"

#include "comparisons/core/utilities/side.hpp"
#include "comparisons/graph/add_root_vertex.hpp"
#include "comparisons/graph/comparison_graph.hpp"
#include "comparisons/graph/edit_graph.hpp"
#include "comparisons/graph/to_type_erased_graph.hpp"

#include <boost/any.hpp>
#include <boost/optional.hpp>
#include <boost/range/iterator_range.hpp>

#include <array>
#include <cstddef>
#include <type_traits>
#include <utility>

namespace vorda::comparisons {

template <class Family, std::size_t N>
bool familyApplies(::comparisons::NodeEdit<N> const& edit)
{
    for (::comparisons::Side const side : ::comparisons::allSides<N>) {
        if (Family::Parents::isParentNode(side(edit)))
            return true;
    }
    return false;
}

namespace element_subgraph_detail {

// The elements of a family have no children of their own.
template <class T>
boost::iterator_range<T const*> noChildren(T const&)
{
    return {};
}

template <class Family, std::size_t N, class TypedGraph>
void storeFamilyParameters(TypedGraph& typed)
{
    using Comparator = typename Family::template ParameterComparator<N>;
    if constexpr (!std::is_same_v<Comparator, NoParameterComparator>) {
        Comparator comparator;
        storeParameterComparisons(typed, comparator);
    }
}

template <class Family, std::size_t N>
void addGroupingRoot(::comparisons::NodeEditGraph<N>& nodes, ::comparisons::NodeEdit<N> const& owner)
{
    using Root = typename Family::GroupingRoot;
    if constexpr (!std::is_same_v<Root, NoGroupingRoot>) {
        ::comparisons::NodeEdit<N> root;
        for (::comparisons::Side const side : ::comparisons::allSides<N>) {
            if (Family::Parents::isParentNode(side(owner)))
                side(root) = Root::node();
        }
        root.modified = owner.modified;
        ::comparisons::addRootVertex(nodes, std::move(root));
    }
}

} // namespace element_subgraph_detail

template <class Family, std::size_t N>
::comparisons::ComparisonGraph<N> compareFamilyElements(::comparisons::NodeEdit<N> const& edit)
{
    using Element = typename Family::Element;
    using Children = decltype(Family::Parents::childrenOfNode(edit.sides[0]));

    std::array<Children, N> children;
    for (std::size_t index = 0; index < N; ++index)
        children[index] = Family::Parents::childrenOfNode(edit.sides[index]);

    auto const tuples = Family::Matching::tuples(children, Family::identity);

    // A repeated element is named by its node and its owner's list.
    ElementNaming<Element, N> naming{[](Element const& element) { return Family::nodeMaker()(element).display; },
                                     Family::listName};
    for (std::size_t index = 0; index < N; ++index)
        if (edit.sides[index])
            naming.owners[index] = edit.sides[index]->display;

    auto typed = buildTypedEditGraph<typename Family::template Edit<N>, typename Family::VertexHash,
                                     typename Family::VertexEqual>(
        tuples, children, element_subgraph_detail::noChildren<Element>, naming, Family::identity);
    element_subgraph_detail::storeFamilyParameters<Family, N>(typed);

    // The node graph is made in the result's place, so the result needs no copy of it.
    ::comparisons::ComparisonGraph<N> result{
        ::comparisons::to_type_erased_graph(typed, Family::equalityTest(), Family::nodeMaker()), boost::any()};
    element_subgraph_detail::addGroupingRoot<Family, N>(result.graph, edit);
    return result;
}

} // namespace vorda::comparisons
