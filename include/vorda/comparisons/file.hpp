#pragma once
// Telling requirement-set packages from link-set packages by their content,
// and reading a package's root element. None of these functions throws: every
// failure answers false or an empty result.

#include "vorda/export.hpp"

#include <kb/filesystem.hpp>
#include <kz/core/handles.hpp>

#include <boost/optional.hpp>

#include <string>

namespace vorda::comparisons::file {

using PackagePath = kb::filesystem::basic_path<char, char16_t, kb::filesystem::detail::path_traits<char, char16_t>>;

// Whether the package's data part names the link-set class (or the
// requirement-set class) within its first 200 bytes.
VORDA_EXPORT bool isLinkSetFile(PackagePath const& path);
VORDA_EXPORT bool isRequirementSetFile(PackagePath const& path);

// Reads the package's data part into `model` and returns its single top-level
// element, of whatever kind; a link set gets its empty link type names filled.
// Empty when the package cannot be read or the part does not hold exactly one
// top-level element.
VORDA_EXPORT boost::optional<kz::core::ModelElement> getRootElement(kz::core::Model model, std::u16string const& path);

} // namespace vorda::comparisons::file
