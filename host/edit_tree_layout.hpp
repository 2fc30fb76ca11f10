#pragma once
// Lays an edit graph out as an indented tree: which vertex goes under which
// parent, in which order, and where cross-references stand. The tree printer
// and the parameter tables both follow this layout.
//
// Placement. A vertex is laid out once, under its parent on the first side
// (in side order) that holds it; when several parents hold it there, the
// parent of its first such edge in the graph's edge list wins. With no parent
// on that side, it is a root. Roots come in vertex order; a vertex that only
// a cycle of parents reaches starts a tree of its own after them. Under every
// other parent it has on some side, a cross-reference line stands in its
// place.
//
// Order of children. The children of the first side holding the parent come
// in their position order there; a child the earlier sides lack follows its
// predecessor on the first side that has it (or leads, without one). Equal
// positions keep vertex order, and children of edges that record no side
// follow, in vertex order. Nothing depends on where vertices live in memory.
//
// The walk keeps its own stack, so a chain of any depth is laid out without
// deep recursion.

#include "comparisons/graph/edit_graph.hpp"

#include <cstddef>
#include <cstdint>
#include <limits>
#include <vector>

namespace vorda_diff {

// One line of the layout, kept small: a layout has a line per root and per
// edge, and lives while the tree is printed.
template <std::size_t N>
struct TreeLine {
    using Graph = comparisons::NodeEditGraph<N>;
    static constexpr std::uint32_t noParent = std::numeric_limits<std::uint32_t>::max();

    // The vertex laid out here; for a cross-reference, the child it stands for.
    comparisons::VertexOf<Graph> vertex;
    // Index of the line of the vertex this line stands under, or noParent.
    std::uint32_t parent;
    // 0 for a root.
    std::uint32_t depth : 31;
    // Set for a cross-reference: it stands for the edge from the vertex of
    // the parent line to vertex (boost::edge finds it, out-edges being a set).
    std::uint32_t crossReference : 1;
};

// The lines of the tree in printing order (depth first, parents before their
// children); every vertex has exactly one line that is not a cross-reference.
// Throws std::length_error for a graph of more than 2^31 vertices and edges.
template <std::size_t N>
std::vector<TreeLine<N>> layOutEditTree(comparisons::NodeEditGraph<N> const& graph);

extern template std::vector<TreeLine<2>> layOutEditTree<2>(comparisons::NodeEditGraph<2> const&);
extern template std::vector<TreeLine<3>> layOutEditTree<3>(comparisons::NodeEditGraph<3> const&);

} // namespace vorda_diff
