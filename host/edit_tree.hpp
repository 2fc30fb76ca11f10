#pragma once
// Prints an edit graph as an indented tree, one line per vertex, laid out as
// edit_tree_layout.hpp describes.
//
// Line:   <indent>[<marks>] <display>
//   indent   two spaces per level
//   marks    one per side, in side order, space-separated (vertex_label.hpp)
//   display  the vertex's display text (vertex_label.hpp)
//
// A cross-reference, standing for a vertex under a parent other than the one
// it is printed under: "<indent>[<marks>] ^ <display>", its marks showing P on
// the sides where that parent holds it and - elsewhere.

#include "edit_tree_layout.hpp"
#include "text_output.hpp"

#include "comparisons/graph/edit_graph.hpp"

#include <cstddef>
#include <vector>

namespace vorda_diff {

// Prints the lines of the graph's layout (layOutEditTree). Returns whether
// some vertex differs between the sides (editDiffers, edit_differences.hpp):
// every vertex has a line, so the graph differs exactly then.
template <std::size_t N>
bool printEditTree(TextOutput& out, comparisons::NodeEditGraph<N> const& graph,
                   std::vector<TreeLine<N>> const& lines);

extern template bool printEditTree<2>(TextOutput&, comparisons::NodeEditGraph<2> const&,
                                      std::vector<TreeLine<2>> const&);
extern template bool printEditTree<3>(TextOutput&, comparisons::NodeEditGraph<3> const&,
                                      std::vector<TreeLine<3>> const&);

} // namespace vorda_diff
