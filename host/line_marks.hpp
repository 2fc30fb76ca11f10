#pragma once
// What a tree line shows of its vertex: one mark per side and a display text.
//
// Marks, one per side in side order. The state letter comes first:
//   P  the element is on that side, as on the first side that holds it
//   -  absent on that side
//   M  its content differs from the first side that holds it (the base,
//      where the base has it); for a grouping root (Comments, Keywords,
//      Attribute Items, Attribute Registries), something below it differs
//   C  three-way only, on mine and theirs: a conflict. Both changed the
//      element from the base, or both added it, and their versions differ;
//      or one removed it (shown -) and the other changed it. The same change
//      on both sides shows M on both. A grouping root shows C when something
//      below it is in conflict.
// A place sign may follow the letter:
//   >  on that side the element stands under another parent (or at another
//      level): a cross-reference line shows it there
//   ~  same parent, but its order among its siblings differs from the first
//      side that holds it there
// A cross-reference line marks P on the sides where its parent holds the
// element, - elsewhere.
//
// Display: the display text of the first side holding the element; each
// later side holding it whose text differs from that of the side before it
// adds " -> <text>". Package texts are escaped (kb::printable).

#include "difference_analysis.hpp"
#include "edit_tree_layout.hpp"
#include "text_output.hpp"

#include "comparisons/graph/edit_graph.hpp"

#include <array>
#include <cstddef>
#include <string>

namespace vorda_diff {

struct SideMark {
    char state;
    char place; // '\0' for none
};

template <std::size_t N>
using LineMarks = std::array<SideMark, N>;

// The marks of a line that is not a cross-reference.
template <std::size_t N>
LineMarks<N> vertexMarks(comparisons::NodeEdit<N> const& edit, TreeLine<N> const& line,
                         LineDifference const& difference);

// The marks of a cross-reference line.
template <std::size_t N>
LineMarks<N> crossReferenceMarks(TreeLine<N> const& line);

// "[<mark> <mark>...] ".
template <std::size_t N>
void putMarks(TextOutput& out, LineMarks<N> const& marks);

template <std::size_t N>
void putDisplayText(TextOutput& out, comparisons::NodeEdit<N> const& edit);

// The display text of the first side holding the element; empty without one.
template <std::size_t N>
std::u16string const& firstDisplayText(comparisons::NodeEdit<N> const& edit);

extern template LineMarks<2> vertexMarks<2>(comparisons::NodeEdit<2> const&, TreeLine<2> const&, LineDifference const&);
extern template LineMarks<3> vertexMarks<3>(comparisons::NodeEdit<3> const&, TreeLine<3> const&, LineDifference const&);
extern template LineMarks<2> crossReferenceMarks<2>(TreeLine<2> const&);
extern template LineMarks<3> crossReferenceMarks<3>(TreeLine<3> const&);
extern template void putMarks<2>(TextOutput&, LineMarks<2> const&);
extern template void putMarks<3>(TextOutput&, LineMarks<3> const&);
extern template void putDisplayText<2>(TextOutput&, comparisons::NodeEdit<2> const&);
extern template void putDisplayText<3>(TextOutput&, comparisons::NodeEdit<3> const&);
extern template std::u16string const& firstDisplayText<2>(comparisons::NodeEdit<2> const&);
extern template std::u16string const& firstDisplayText<3>(comparisons::NodeEdit<3> const&);

} // namespace vorda_diff
