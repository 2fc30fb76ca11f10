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
// its own, joined by " / ". A root is named by its own text.
//
// A value is quoted; "-" stands for a side without the element. Two-way, the
// edit type is one word; three-way, one word per side pair, labelled
// mine/base, mine/theirs, base/theirs. Words: first-only, second-only (the
// property is present on that side of the pair only), changed, unchanged.
//
// A vertex is changed when it is absent on some side, has a modified flag
// set, or its table shows an edit type other than unchanged. Vertices without
// a parameter comparison that a factory handles are left out. Whether a table
// shows a change is read from its view model's edit types.

#include "edit_tree_layout.hpp"
#include "text_output.hpp"

#include "comparisons/graph/edit_graph.hpp"

#include <cstddef>
#include <vector>

namespace vorda_diff {

// Returns whether it printed a table: whether some vertex is changed.
template <std::size_t N>
bool printParameterTables(TextOutput& out, comparisons::NodeEditGraph<N> const& graph,
                          std::vector<TreeLine<N>> const& lines);

// Whether the parameter table of some vertex shows an edit type other than
// unchanged: a property that differs even where no vertex is marked modified.
template <std::size_t N>
bool hasParameterDifferences(comparisons::NodeEditGraph<N> const& graph);

extern template bool printParameterTables<2>(TextOutput&, comparisons::NodeEditGraph<2> const&,
                                             std::vector<TreeLine<2>> const&);
extern template bool printParameterTables<3>(TextOutput&, comparisons::NodeEditGraph<3> const&,
                                             std::vector<TreeLine<3>> const&);
extern template bool hasParameterDifferences<2>(comparisons::NodeEditGraph<2> const&);
extern template bool hasParameterDifferences<3>(comparisons::NodeEditGraph<3> const&);

} // namespace vorda_diff
