#pragma once
// The message of a comparison of packages that failed: when the failure
// comes from one package, it names that package once, by its role and path,
// around the library's own text.

#include "packages.hpp"

#include <exception>
#include <string>
#include <vector>

namespace vorda_diff {

// "<ROLE> "<path>": <text>" when the failure is found to come from one
// package, else the failure's own text. The package is the one the failure
// says (a repeated child, a package that does not open, an OPC refusal that
// names its file) or, for a failure that names none, the last package (in
// side order) that the library cannot load as kind on its own: the library
// loads the sides from the last to the first and stops at the first that
// fails.
std::string failureMessage(std::exception_ptr const& failure, std::vector<Package> const& packages, PackageKind kind);

} // namespace vorda_diff
