#pragma once
// Prints, for --params, the parameter table of every changed vertex of an
// edit graph, as the host's parameter view shows it: the table comes from the
// library's view-model factories. Tables come in the order of the tree.
//
//   <place> (<node type>)
//     <property>: <value per side, " | " between>  <edit types>
//
// The place names where the vertex stands in the tree: the display texts (of
// the first side holding each) of its ancestors below the tree's root, then
// its own, joined by " / ". A root is named by its own text. A place of more
// than maxPlaceParts texts keeps the outermost and the nearest ones, with
// "..." between: "<outermost> / ... / <5 nearest ancestors> / <own>".
//
// A value is quoted; "-" stands for a side without the element. Two-way, the
// edit type is one word; three-way, one word per side pair, labelled
// mine/base, mine/theirs, base/theirs. Words: first-only, second-only (the
// property is present on that side of the pair only), changed, unchanged.
// Package texts are escaped (kb::printable).
//
// A vertex is changed when it is absent on some side or its content differs
// (analyseDifferences). Vertices without a parameter comparison that a
// factory handles are left out.

#include "difference_analysis.hpp"
#include "edit_tree_layout.hpp"
#include "parameter_view.hpp"
#include "text_output.hpp"

#include "comparisons/graph/edit_graph.hpp"

#include <cstddef>
#include <vector>

namespace vorda_diff {

inline constexpr std::size_t maxPlaceParts = 8;

template <std::size_t N>
void printParameterTables(TextOutput& out, comparisons::NodeEditGraph<N> const& graph,
                          std::vector<TreeLine<N>> const& lines, Differences const& differences,
                          ParameterViews<N> const& views);

extern template void printParameterTables<2>(TextOutput&, comparisons::NodeEditGraph<2> const&,
                                             std::vector<TreeLine<2>> const&, Differences const&,
                                             ParameterViews<2> const&);
extern template void printParameterTables<3>(TextOutput&, comparisons::NodeEditGraph<3> const&,
                                             std::vector<TreeLine<3>> const&, Differences const&,
                                             ParameterViews<3> const&);

} // namespace vorda_diff
