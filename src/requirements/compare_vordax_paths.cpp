/*
 * Compares two or three requirement-set packages given by path, leaving the loading of each side
 * to the part comparator.
 */
#include "vorda/comparisons/compare.hpp"

#include "sets/compare_packages.hpp"
#include "requirements/vordax_opc_comparator.hpp"

namespace vorda::comparisons::requirements {

::comparisons::ComparisonGraph<2> compareVordax(std::u16string const& first, std::u16string const& second)
{
    return common::comparePackages<vordaxOPCComparator<2>, 2>({first, second});
}

::comparisons::ComparisonGraph<3> compareVordax(std::u16string const& base, std::u16string const& mine,
                                                std::u16string const& theirs)
{
    // Position in the list is the side number, so base, mine and theirs must keep this order.
    return common::comparePackages<vordaxOPCComparator<3>, 3>({base, mine, theirs});
}

} // namespace vorda::comparisons::requirements
