#pragma once
// The packages of a command line: their roles, the checks the command makes
// before it compares them, and the messages that name one of them.

#include <cstddef>
#include <stdexcept>
#include <string>
#include <vector>

namespace vorda_diff {

enum class PackageKind { RequirementSet, LinkSet };

// A package named on the command line.
struct Package {
    std::string argument; // as given
    std::u16string path;  // the same, as UTF-16
    char const* role;     // BASE, MINE or THEIRS
};

// A failure that comes from one package. The message is
// "<ROLE> "<path>": <reason>", the path escaped (kb::printable).
class PackageFailure : public std::runtime_error {
public:
    PackageFailure(Package const& package, std::string const& reason);
};

// "<ROLE> "<path>"".
std::string nameOf(Package const& package);

// The packages in side order, with the roles of their count (2 or 3). Throws
// PackageFailure for an argument that is not UTF-8 text.
std::vector<Package> packagesOf(std::vector<std::string> const& arguments);

// Throws PackageFailure for the last package (in side order) that cannot be
// read as a file: it does not exist, is not readable, or is a directory or
// another file that is not a regular one (a package is read with seeks). The
// last, as the library too reports the last side it cannot load.
void checkReadable(std::vector<Package> const& packages);

// The kind of the packages, told by their content (the library's file-kind
// tests). Packages of neither kind go with the others, so that the
// comparison tells what is wrong with them. Throws std::runtime_error naming
// the odd one out when some package is a requirement set and another a link
// set.
PackageKind commonKind(std::vector<Package> const& packages);

} // namespace vorda_diff
