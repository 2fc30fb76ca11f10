#pragma once
// The road of a comparison by path, shared by both file kinds: the set part
// comparator of the kind takes the data part, the null part comparator every
// other part, and the framework's OPC comparator runs them over the packages.

#include "comparisons/graph/comparison_graph.hpp"
#include "comparisons/opc/OPCComparator.hpp"
#include "sets/null_opc_comparator.hpp"

#include <array>
#include <cstddef>
#include <memory>
#include <string>

namespace vorda::comparisons::common {

template <class SetPartComparator, std::size_t N>
::comparisons::ComparisonGraph<N> comparePackages(std::array<std::u16string, N> const& paths)
{
    typename ::comparisons::opc::OPCComparator<N>::PartComparatorList comparators;
    comparators.push_back(std::make_unique<SetPartComparator>());
    comparators.push_back(std::make_unique<NullOPCComparator<N>>());
    ::comparisons::opc::OPCComparator<N> const compare(std::move(comparators));
    return compare(paths);
}

} // namespace vorda::comparisons::common
