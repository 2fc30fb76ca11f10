#pragma once

#include "comparisons/graph/comparison_graph.hpp"

#include <boost/range/any_range.hpp>

#include <array>
#include <cstddef>
#include <string>

namespace opc::model {
class Part;
} // namespace opc::model

namespace comparisons::opc {

// The parts of one side's package that a part comparator accepted. Iterators
// yield parts by value (a part is small to copy), so the range may also wrap a
// view that makes its parts on the fly: with a reference type the range would
// hand out references to temporaries it has already destroyed.
using PartRange = boost::any_range<::opc::model::Part, boost::forward_traversal_tag, ::opc::model::Part, std::ptrdiff_t>;

// Compares the parts of N packages that it accepts.
template <std::size_t N>
class PartComparator {
public:
    virtual bool isApplicable(::opc::model::Part const& part) = 0;
    virtual std::string getName() = 0;
    // parts[i]: the accepted parts of side i's package.
    virtual ComparisonGraph<N> compare(std::array<PartRange, N> const& parts) = 0;
    virtual ~PartComparator() = default;
};

} // namespace comparisons::opc
