/*
 * Walks a graph's vertices and stops at the first whose edit lacks a side or carries a modified
 * flag; the templates are instantiated here for two and three sides.
 */
#include "edit_differences.hpp"

#include "comparisons/core/side_pairs.hpp"

#include <boost/range/iterator_range.hpp>

namespace vorda_diff {

using comparisons::NodeEdit;
using comparisons::SidePairs;

template <std::size_t N>
bool editDiffers(NodeEdit<N> const& edit)
{
    // One absent side settles the answer, so the flags are read only for an element that every
    // side holds.
    for (auto const& node : edit.sides)
        if (!node)
            return true;
    for (std::size_t pair = 0; pair < SidePairs<N>::pairs.size(); ++pair)
        if (SidePairs<N>::flag(edit.modified, pair))
            return true;
    return false;
}

template <std::size_t N>
bool hasDifferences(comparisons::NodeEditGraph<N> const& graph)
{
    for (auto const vertex : boost::make_iterator_range(boost::vertices(graph)))
        if (editDiffers<N>(graph[vertex].edit))
            return true;
    return false;
}

template bool editDiffers<2>(NodeEdit<2> const&);
template bool editDiffers<3>(NodeEdit<3> const&);
template bool hasDifferences<2>(comparisons::NodeEditGraph<2> const&);
template bool hasDifferences<3>(comparisons::NodeEditGraph<3> const&);

} // namespace vorda_diff
