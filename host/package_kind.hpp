#pragma once
// Which file kind a comparison of packages is, told from their content
// through the library's file functions.

#include <string>
#include <vector>

namespace vorda_diff {

enum class PackageKind { RequirementSet, LinkSet };

// The kind of the first package that is of either kind; the comparison then
// reports any package that does not fit it. When none is, throws
// std::runtime_error naming every path and whether it does not exist or is
// not a readable package of either kind.
PackageKind packageKind(std::vector<std::u16string> const& paths);

} // namespace vorda_diff
