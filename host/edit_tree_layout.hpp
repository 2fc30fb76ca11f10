#pragma once
// Lays an edit graph out as an indented tree: which vertex goes under which
// parent, in which order, and where cross-references stand. The tree printer,
// the difference analysis and the parameter tables all follow this layout.
//
// Parents. An edge is a parent relation on the sides it records. A vertex's
// first side is the first side (in side order) that holds its element.
//
// Roots. A vertex is a root when no other vertex is its parent on its first
// side (an element present nowhere is a root too). Roots come in vertex order.
//
// Placement. Every vertex is laid out once, under the parent that a walk
// breadth first from the roots reaches it from: the walk takes a parent's
// children in their order (below), and prefers edges that record the child's
// first side, so that an ordinary child stands under its parent there and a
// moved one under its parent on the earliest side. Edges that record other
// sides place what the preferred ones leave out. Vertices that no root
// reaches (only a cycle of parents leads to them) start trees of their own
// after the roots' trees, the first such vertex in vertex order each time.
// Every other edge, self-loops and edges that record no side included, gives
// a cross-reference line in its child's place under its parent. So every
// edge appears once: as the line of its child or as a cross-reference.
//
// Order of children. The children of the first side holding the parent come
// in their position order there; a child the earlier sides lack follows its
// predecessor on the first side that has it (or leads, without one). Equal
// positions keep vertex order, and children of edges that record no side
// follow, in vertex order. Nothing depends on where vertices live in memory.
//
// Reorders. For each pair of sides, the children that one parent holds on
// both sides are out of order on that pair when they are not among a longest
// run that keeps its order from one side to the other (the fewest children
// that, moved, give the other side's order).
//
// The walks keep their own queues and stacks, so a chain of any depth is laid
// out without deep recursion.

#include "side_sets.hpp"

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
    static constexpr std::uint32_t maxDepth = (std::uint32_t(1) << 25) - 1;

    // The vertex laid out here; for a cross-reference, the child it stands for.
    comparisons::VertexOf<Graph> vertex;
    // Index of the line of the vertex this line stands under, or noParent.
    std::uint32_t parent;
    // 0 for a root.
    std::uint32_t depth : 25;
    // Set for a cross-reference: it stands for the edge from the vertex of
    // the parent line to vertex.
    std::uint32_t crossReference : 1;
    // The sides on which the parent line's vertex is the parent of vertex:
    // for a cross-reference, those its edge records; for a root, the sides
    // on which no other vertex is its parent.
    std::uint32_t sides : 3;
    // The side pairs on which vertex is out of order among the children
    // that its parent holds on both sides of the pair (see Reorders).
    std::uint32_t reordered : 3;
};

// The lines of the tree in printing order (depth first, parents before their
// children); every vertex has exactly one line that is not a cross-reference.
// Throws std::length_error for a graph of more than 2^31 vertices and edges,
// or one that nests deeper than TreeLine::maxDepth.
template <std::size_t N>
std::vector<TreeLine<N>> layOutEditTree(comparisons::NodeEditGraph<N> const& graph);

extern template std::vector<TreeLine<2>> layOutEditTree<2>(comparisons::NodeEditGraph<2> const&);
extern template std::vector<TreeLine<3>> layOutEditTree<3>(comparisons::NodeEditGraph<3> const&);

} // namespace vorda_diff
