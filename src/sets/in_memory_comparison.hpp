#pragma once
// The in-memory road of a comparison: the sets given by the caller go
// straight to the set driver, and the result keeps them alive.

#include "comparisons/graph/comparison_graph.hpp"
#include "comparisons/graph/detail/list_graph_transfer.hpp"

#include <array>
#include <cstddef>

namespace vorda::comparisons::common {

// Runs driver (a member function of SetComparator, e.g.
// vordaxOPCComparator<N>::compareRequirementSets) on a comparator made for
// the call. The result holds the driver's graph and, as keepAlive, a copy of
// the set array.
template <class SetComparator, class Set, std::size_t N, class Driver>
::comparisons::ComparisonGraph<N> compareSetsInMemory(std::array<Set, N> const& sets, Driver driver)
{
    SetComparator comparator;
    ::comparisons::NodeEditGraph<N> graph = (comparator.*driver)(sets);
    // Handed over rather than copied: the driver's graph goes right after.
    ::comparisons::ComparisonGraph<N> result;
    ::comparisons::graph_detail::swapListGraphs(result.graph, graph);
    result.keepAlive = sets;
    return result;
}

} // namespace vorda::comparisons::common
