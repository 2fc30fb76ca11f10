#pragma once
// What a tree line shows of a vertex: one mark per side and a display text.
//
// Marks, one per side in side order:
//   P  the element is present on that side
//   -  absent on that side
//   M  present, and it differs from the element of the first side that holds
//      it (the base, where the base has it)
//   C  three-way only, on mine and theirs: a conflict. Both changed the
//      element from the base (or both added it where the base lacks it), and
//      their versions differ from each other. The same change on both sides
//      shows M on both.
//
// Display: the display text of the first side holding the element; each
// later side holding it whose text differs from that of the side before it
// adds " -> <text>".

#include "text_output.hpp"

#include "comparisons/graph/edit_graph.hpp"

#include <array>
#include <cstddef>
#include <string>

namespace vorda_diff {

template <std::size_t N>
std::array<char, N> sideMarks(comparisons::NodeEdit<N> const& edit);

template <std::size_t N>
void putDisplayText(TextOutput& out, comparisons::NodeEdit<N> const& edit);

// The display text of the first side holding the element; empty without one.
template <std::size_t N>
std::u16string const& firstDisplayText(comparisons::NodeEdit<N> const& edit);

extern template std::array<char, 2> sideMarks<2>(comparisons::NodeEdit<2> const&);
extern template std::array<char, 3> sideMarks<3>(comparisons::NodeEdit<3> const&);
extern template void putDisplayText<2>(TextOutput&, comparisons::NodeEdit<2> const&);
extern template void putDisplayText<3>(TextOutput&, comparisons::NodeEdit<3> const&);
extern template std::u16string const& firstDisplayText<2>(comparisons::NodeEdit<2> const&);
extern template std::u16string const& firstDisplayText<3>(comparisons::NodeEdit<3> const&);

} // namespace vorda_diff
