/*
 * Compares two or three link-set packages given by path, with the link comparator taking the data
 * part of each.
 */
#include "vorda/comparisons/compare.hpp"

#include "sets/compare_packages.hpp"
#include "links/kelvx_opc_comparator.hpp"

namespace vorda::comparisons::links {

::comparisons::ComparisonGraph<2> compareKelvx(std::u16string const& first, std::u16string const& second)
{
    // SetPartComparator appears in no parameter, so it must be named here.
    return common::comparePackages<kelvxOPCComparator<2>, 2>({first, second});
}

::comparisons::ComparisonGraph<3> compareKelvx(std::u16string const& base, std::u16string const& mine,
                                               std::u16string const& theirs)
{
    return common::comparePackages<kelvxOPCComparator<3>, 3>({base, mine, theirs});
}

} // namespace vorda::comparisons::links
