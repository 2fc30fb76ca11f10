/*
 * Answers for the package parts that hold no model, with an empty result.
 */
#include "sets/null_opc_comparator.hpp"

#include "foundation/data_part.hpp"

namespace vorda::comparisons::common {

template <std::size_t N>
bool NullOPCComparator<N>::isApplicable(::opc::model::Part const& part)
{
    // Exact opposite of the set part comparator's test, so of the two comparators in
    // comparePackages just one accepts a given part.
    return !isDataPart(part);
}

template <std::size_t N>
std::string NullOPCComparator<N>::getName()
{
    return "vordaNullComparator";
}

template <std::size_t N>
::comparisons::ComparisonGraph<N> NullOPCComparator<N>::compare(std::array<::comparisons::opc::PartRange, N> const&)
{
    return {};
}

template class NullOPCComparator<2>;
template class NullOPCComparator<3>;

} // namespace vorda::comparisons::common
