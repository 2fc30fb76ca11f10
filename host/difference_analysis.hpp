#pragma once
// What differs between the sides, line by line of a tree layout, and whether
// the result records any difference at all.
//
// A vertex differs on a pair of sides when:
//   - one side holds its element and the other does not;
//   - both hold it and its content differs: the pair's modified flag is set,
//     its display texts differ, or its parameter table (the host's view of
//     its properties) shows an edit type other than unchanged for the pair;
//   - both hold it and its parents differ: some vertex is its parent on one
//     side only, or it is top-level on one side only;
//   - both hold it under one parent (or both at the top) and its position
//     among its siblings differs.
// The result differs when some vertex differs on some pair.
//
// A grouping root (the Comments, Keywords, Attribute Items and Attribute
// Registries nodes over the elements of one family) stands for what it
// groups: its content counts as changed on a pair when something below it
// differs there, and it is in conflict when something below it is.
//
// Three-way, a vertex is in conflict when mine and theirs both changed it
// from the base in different ways (both hold it, their contents differ, and
// each differs from the base's or the base lacks it), or when one of them
// removed it and the other changed its content.

#include "edit_tree_layout.hpp"
#include "parameter_view.hpp"
#include "side_sets.hpp"

#include "comparisons/graph/edit_graph.hpp"

#include <cstddef>
#include <vector>

namespace vorda_diff {

// What one line that is not a cross-reference shows of its vertex.
struct LineDifference {
    // The pairs on which its content differs (for a grouping root: on which
    // something below it differs).
    PairSet changed = 0;
    // The pairs on which it differs in any way listed above.
    PairSet differs = 0;
    bool conflict = false;
};

struct Differences {
    // Per line of the layout; cross-reference lines hold nothing.
    std::vector<LineDifference> lines;
    // Whether some vertex differs on some pair.
    bool any = false;
};

template <std::size_t N>
Differences analyseDifferences(comparisons::NodeEditGraph<N> const& graph, std::vector<TreeLine<N>> const& lines,
                               ParameterViews<N> const& views);

extern template Differences analyseDifferences<2>(comparisons::NodeEditGraph<2> const&,
                                                  std::vector<TreeLine<2>> const&, ParameterViews<2> const&);
extern template Differences analyseDifferences<3>(comparisons::NodeEditGraph<3> const&,
                                                  std::vector<TreeLine<3>> const&, ParameterViews<3> const&);

} // namespace vorda_diff
