/*
 * Turns command-line arguments into packages with roles, checks that each opens as a regular file,
 * and settles one kind for all of them. The checks work on the list that packagesOf builds:
 * checkReadable opens the argument as given, while commonKind tests the UTF-16 path. A failure
 * that belongs to one package is thrown as PackageFailure; a clash of kinds is a plain
 * std::runtime_error that names the packages on both sides of it.
 */
#include "packages.hpp"

#include <vorda/comparisons/file.hpp>

#include <kb/i18n.hpp>
#include <kb/printable.hpp>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstring>
#include <optional>

namespace vorda_diff {

namespace {

char const* roleOf(std::size_t side, std::size_t count)
{
    // The array is indexed only for counts of 2 and 3, so side stays within it; two packages use
    // BASE and MINE.
    static constexpr std::array<char const*, 3> roles{{"BASE", "MINE", "THEIRS"}};
    return count == 2 || count == 3 ? roles[side] : "PACKAGE";
}

// Why path cannot be opened as a file for reading, or nothing. Opening does
// not wait: a named pipe without a writer would hold the command forever.
std::optional<std::string> unreadableReason(std::string const& path)
{
    int const descriptor = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (descriptor < 0)
        return std::string(std::strerror(errno));
    struct stat status {};
    int const statResult = ::fstat(descriptor, &status);
    // The close below may overwrite errno, so the value left by fstat is kept first.
    int const statError = errno;
    ::close(descriptor);
    if (statResult != 0)
        return std::string(std::strerror(statError));
    // A directory can be opened read-only without an error, so it is caught here and worded as the
    // system words EISDIR.
    if (S_ISDIR(status.st_mode))
        return std::string(std::strerror(EISDIR));
    if (!S_ISREG(status.st_mode))
        return std::string("not a regular file");
    return std::nullopt;
}

// The kinds a package's content claims: the two tests are independent, and
// a package can pass both or neither.
struct Claims {
    bool requirementSet;
    bool linkSet;

    bool exclusive() const { return requirementSet != linkSet; }
    // Meaningful only when exclusive() holds: a package passing both tests would read as a
    // requirement set, one passing neither as a link set.
    PackageKind kind() const { return requirementSet ? PackageKind::RequirementSet : PackageKind::LinkSet; }
};

char const* kindName(PackageKind kind, bool plural)
{
    if (kind == PackageKind::RequirementSet)
        return plural ? "requirement sets" : "a requirement set";
    return plural ? "link sets" : "a link set";
}

// "<name> is <kind>, but <names> is/are <other kind>": the package whose
// kind is not that of the others (or, between two, not that of the
// earlier).
[[noreturn]] void throwKindMismatch(std::vector<Package> const& packages, std::vector<Claims> const& claims)
{
    // Only exclusive claims are counted; a package that passes both tests or neither has no say in
    // the majority and is not named in the message.
    std::size_t requirementSets = 0;
    std::size_t linkSets = 0;
    std::optional<PackageKind> firstKind;
    for (Claims const& claim : claims) {
        if (!claim.exclusive())
            continue;
        (claim.kind() == PackageKind::RequirementSet ? requirementSets : linkSets) += 1;
        if (!firstKind)
            firstKind = claim.kind();
    }
    // The majority is the usual kind, and a tie goes to the earliest exclusive package. For
    // requirement set, link set, link set the counts are 1 and 2, so BASE is the odd one; with one
    // of each, the later is. firstKind is set here, because commonKind gets this far only when at
    // least one package passes the requirement-set test alone and another the link-set test alone.
    PackageKind const usual = requirementSets == linkSets ? *firstKind
                              : requirementSets > linkSets ? PackageKind::RequirementSet
                                                           : PackageKind::LinkSet;
    PackageKind const odd = usual == PackageKind::RequirementSet ? PackageKind::LinkSet : PackageKind::RequirementSet;
    std::vector<std::string> oddNames;
    std::vector<std::string> usualNames;
    for (std::size_t side = 0; side < packages.size(); ++side)
        if (claims[side].exclusive())
            (claims[side].kind() == usual ? usualNames : oddNames).push_back(nameOf(packages[side]));
    auto const joined = [](std::vector<std::string> const& names) {
        std::string text;
        // Gives "A", "A and B" or "A, B and C".
        for (std::size_t index = 0; index < names.size(); ++index)
            text += (index == 0 ? "" : index + 1 == names.size() ? " and " : ", ") + names[index];
        return text;
    };
    throw std::runtime_error(joined(oddNames) + (oddNames.size() == 1 ? " is " : " are ") +
                             kindName(odd, oddNames.size() > 1) + ", but " + joined(usualNames) +
                             (usualNames.size() == 1 ? " is " : " are ") + kindName(usual, usualNames.size() > 1));
}

} // namespace

std::string nameOf(Package const& package)
{
    return std::string(package.role) + " \"" + kb::printable(package.argument) + "\"";
}

PackageFailure::PackageFailure(Package const& package, std::string const& reason)
    : std::runtime_error(nameOf(package) + ": " + reason)
{
}

std::vector<Package> packagesOf(std::vector<std::string> const& arguments)
{
    std::vector<Package> packages;
    for (std::size_t side = 0; side < arguments.size(); ++side) {
        Package package{arguments[side], {}, roleOf(side, arguments.size())};
        // The package exists before its path is converted, so the error can name its role and
        // argument.
        try {
            package.path = kb::i18n::to_ustring(package.argument);
        } catch (kb::i18n::ConversionError const& error) {
            throw PackageFailure(package, std::string("the path is not UTF-8 text (") + error.what() + ")");
        }
        packages.push_back(std::move(package));
    }
    return packages;
}

void checkReadable(std::vector<Package> const& packages)
{
    // The comparison comes before the decrement, so side 0 is still checked and an empty list ends
    // the loop at once.
    for (std::size_t side = packages.size(); side-- > 0;)
        if (auto const reason = unreadableReason(packages[side].argument))
            throw PackageFailure(packages[side], *reason);
}

PackageKind commonKind(std::vector<Package> const& packages)
{
    std::vector<Claims> claims;
    bool requirementSetsFit = true;
    bool linkSetsFit = true;
    for (Package const& package : packages) {
        kb::filesystem::path const path(package.path);
        Claims const claim{vorda::comparisons::file::isRequirementSetFile(path),
                           vorda::comparisons::file::isLinkSetFile(path)};
        // A package that passes neither test leaves both flags alone: a requirement set next to an
        // unrecognised file clears only linkSetsFit, and the result is RequirementSet.
        if (claim.requirementSet || claim.linkSet) {
            requirementSetsFit = requirementSetsFit && claim.requirementSet;
            linkSetsFit = linkSetsFit && claim.linkSet;
        }
        claims.push_back(claim);
    }
    // Both flags still hold when each package passes both tests or neither; RequirementSet is then
    // the answer, as it is for an empty list.
    if (requirementSetsFit)
        return PackageKind::RequirementSet;
    if (linkSetsFit)
        return PackageKind::LinkSet;
    throwKindMismatch(packages, claims);
}

} // namespace vorda_diff
