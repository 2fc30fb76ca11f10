/*
 * Builds the exception for a side whose package cannot be opened: one message for what(), with the
 * side, path and reason also kept apart for callers.
 */
#include "comparisons/opc/package_open_error.hpp"

#include <kb/printable.hpp>

#include <utility>

namespace comparisons::opc {
namespace {

std::string message(std::size_t side, std::u16string const& path, std::string const& reason)
{
    std::string text = "cannot open the package of side " + std::to_string(side) + " (\"";
    // A line break in the path shows as \x0A here, while path() still returns the raw text.
    kb::appendPrintable(text, path);
    text += "\"): ";
    text += reason;
    return text;
}

} // namespace

// The base is initialised first, so the message is made from path and reason before they are moved
// into the shared parts.
PackageOpenError::PackageOpenError(std::size_t side, std::u16string path, std::string reason)
    : std::runtime_error(message(side, path, reason)),
      side_(side),
      parts_(std::make_shared<Parts const>(Parts{std::move(path), std::move(reason)}))
{
}

std::size_t PackageOpenError::side() const noexcept { return side_; }

std::u16string const& PackageOpenError::path() const noexcept { return parts_->path; }

std::string const& PackageOpenError::reason() const noexcept { return parts_->reason; }

} // namespace comparisons::opc
