#pragma once
// Prints an edit graph as an indented tree, one line per vertex.
//
// Line:   <indent>[<mark per side>] <display>
//   indent   two spaces per level
//   marks    one per side, in side order:
//              P  the element is present on that side
//              -  absent on that side
//              M  present, and it differs from the element of the first
//                 side that holds it (the base, where the base has it)
//   display  the display text of the first side holding the element; each
//            later side holding it whose text differs from that of the side
//            before it adds " -> <text>"
//
// Placement. A vertex is printed once, under its parent on the first side (in
// side order) that holds it; with no parent there, it is a root. Roots come in
// vertex order. Under every other parent it has on some side, a cross-reference
// line "<indent>[<marks>] ^ <display>" stands in its place, its marks showing P
// on the sides where that parent holds it and - elsewhere.
//
// Order of children. The children of the first side holding the parent come in
// their position order there; a child the earlier sides lack follows its
// predecessor on the first side that has it (or leads, without one).

#include "comparisons/graph/edit_graph.hpp"

#include <cstddef>
#include <iosfwd>

namespace vorda_diff {

template <std::size_t N>
void printEditTree(std::ostream& out, comparisons::NodeEditGraph<N> const& graph);

// True when the vertex's element is absent on a side or a modified flag is set.
template <std::size_t N>
bool editDiffers(comparisons::NodeEdit<N> const& edit);

// True when some vertex of the graph differs in that way.
template <std::size_t N>
bool hasDifferences(comparisons::NodeEditGraph<N> const& graph);

extern template void printEditTree<2>(std::ostream&, comparisons::NodeEditGraph<2> const&);
extern template void printEditTree<3>(std::ostream&, comparisons::NodeEditGraph<3> const&);
extern template bool editDiffers<2>(comparisons::NodeEdit<2> const&);
extern template bool editDiffers<3>(comparisons::NodeEdit<3> const&);
extern template bool hasDifferences<2>(comparisons::NodeEditGraph<2> const&);
extern template bool hasDifferences<3>(comparisons::NodeEditGraph<3> const&);

} // namespace vorda_diff
