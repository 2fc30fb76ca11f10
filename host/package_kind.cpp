/*
 * Returns the kind of the first path whose content passes one of the library's two file tests;
 * when none passes, it joins a reason for each path into one message and throws it.
 */
#include "package_kind.hpp"

#include <vorda/comparisons/file.hpp>

#include <kb/filesystem.hpp>
#include <kb/i18n.hpp>

#include <stdexcept>

namespace vorda_diff {

PackageKind packageKind(std::vector<std::u16string> const& paths)
{
    // The requirement-set test runs first, so a package that passes both tests counts as a
    // requirement set.
    for (std::u16string const& text : paths) {
        kb::filesystem::path const path(text);
        if (vorda::comparisons::file::isRequirementSetFile(path))
            return PackageKind::RequirementSet;
        if (vorda::comparisons::file::isLinkSetFile(path))
            return PackageKind::LinkSet;
    }
    std::string reasons;
    for (std::u16string const& text : paths) {
        reasons += reasons.empty() ? "" : "; ";
        reasons += "\"" + kb::i18n::to_string(text) + "\"";
        reasons += kb::filesystem::exists(kb::filesystem::path(text))
                       ? " is not a readable requirement-set or link-set package"
                       : " does not exist";
    }
    throw std::runtime_error("cannot tell the package kind: " + reasons);
}

} // namespace vorda_diff
