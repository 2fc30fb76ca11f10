#pragma once
// Whether an edit graph shows a difference between its sides.

#include "comparisons/graph/edit_graph.hpp"

#include <cstddef>

namespace vorda_diff {

// True when the vertex's element is absent on a side or a modified flag is set.
template <std::size_t N>
bool editDiffers(comparisons::NodeEdit<N> const& edit);

// True when some vertex of the graph differs in that way.
template <std::size_t N>
bool hasDifferences(comparisons::NodeEditGraph<N> const& graph);

extern template bool editDiffers<2>(comparisons::NodeEdit<2> const&);
extern template bool editDiffers<3>(comparisons::NodeEdit<3> const&);
extern template bool hasDifferences<2>(comparisons::NodeEditGraph<2> const&);
extern template bool hasDifferences<3>(comparisons::NodeEditGraph<3> const&);

} // namespace vorda_diff
