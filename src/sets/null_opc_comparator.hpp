#pragma once

#include "comparisons/opc/part_comparator.hpp"

#include <cstddef>
#include <string>

namespace vorda::comparisons::common {

// Takes every part but the data part and reports no difference for it, so the
// packaging parts that hold no model add nothing to a comparison.
template <std::size_t N>
class NullOPCComparator : public ::comparisons::opc::PartComparator<N> {
public:
    bool isApplicable(::opc::model::Part const& part) override;
    std::string getName() override;
    // An empty graph and an empty keepAlive; the parts are not read.
    ::comparisons::ComparisonGraph<N> compare(std::array<::comparisons::opc::PartRange, N> const& parts) override;
};

extern template class NullOPCComparator<2>;
extern template class NullOPCComparator<3>;

} // namespace vorda::comparisons::common
