#pragma once

#include "comparisons/graph/comparison_graph.hpp"
#include "comparisons/opc/package_open_error.hpp"
#include "comparisons/opc/part_comparator.hpp"

#include <array>
#include <cstddef>
#include <memory>
#include <string>
#include <vector>

#pragma GCC visibility push(default)

namespace comparisons::opc {

// Compares N packages part by part with an ordered list of part comparators.
//
// A call opens the N packages read-only (from the last side to the first, so
// that among several unreadable packages the highest side's is reported),
// offers every part of every side, in package order, to every comparator, in
// list order, and calls each comparator's compare with the parts it accepted
// on each side (an empty range where it accepted none). The result holds the
// comparators' graphs one after the other in list order, and as keepAlive a
// std::vector<boost::any> with each comparator's keepAlive at its list index.
//
// A package that cannot be opened throws PackageOpenError (a
// std::runtime_error) with the side index, the path and the reason; whatever a
// part comparator throws passes through.
template <std::size_t N>
class OPCComparator {
public:
    using PartComparatorList = std::vector<std::unique_ptr<PartComparator<N>>>;

    explicit OPCComparator(PartComparatorList comparators);

    // paths[i]: the package of side i.
    ComparisonGraph<N> operator()(std::array<std::u16string, N> const& paths) const;

private:
    PartComparatorList comparators_;
};

extern template class OPCComparator<2>;
extern template class OPCComparator<3>;

} // namespace comparisons::opc

#pragma GCC visibility pop
