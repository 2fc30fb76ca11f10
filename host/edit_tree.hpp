#pragma once
// Prints an edit graph as an indented tree, one line per vertex, laid out as
// edit_tree_layout.hpp describes.
//
// Line:   <indent>[<marks>] <display>
//   indent   two spaces per level, up to maxIndentLevels levels; deeper lines
//            keep that indent and give their depth as "(<depth>) " after it
//   marks    one per side, in side order, space-separated (line_marks.hpp)
//   display  the vertex's display text (line_marks.hpp)
//
// A cross-reference, standing for a vertex under a parent other than the one
// it is printed under: "<indent>[<marks>] ^ <display>".

#include "difference_analysis.hpp"
#include "edit_tree_layout.hpp"
#include "text_output.hpp"

#include "comparisons/graph/edit_graph.hpp"

#include <cstddef>
#include <cstdint>
#include <vector>

namespace vorda_diff {

inline constexpr std::uint32_t maxIndentLevels = 32;

// The indent of a line at depth (see above).
void putIndent(TextOutput& out, std::uint32_t depth);

// Prints the lines of the graph's layout (layOutEditTree) with the marks of
// their differences (analyseDifferences).
template <std::size_t N>
void printEditTree(TextOutput& out, comparisons::NodeEditGraph<N> const& graph, std::vector<TreeLine<N>> const& lines,
                   Differences const& differences);

extern template void printEditTree<2>(TextOutput&, comparisons::NodeEditGraph<2> const&,
                                      std::vector<TreeLine<2>> const&, Differences const&);
extern template void printEditTree<3>(TextOutput&, comparisons::NodeEditGraph<3> const&,
                                      std::vector<TreeLine<3>> const&, Differences const&);

} // namespace vorda_diff
