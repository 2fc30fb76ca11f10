/*
 * Builds refusal messages and keeps the reason and the package path beside the text, so that a
 * refusal raised on an item can gain its package file later. The path stays empty until then.
 */
#include "opc/PackageError.hpp"

#include <kb/printable.hpp>

#include <utility>

namespace opc {
namespace {

std::string quoted(std::string const& text) { return "\"" + kb::printable(text) + "\""; }

} // namespace

PackageError::PackageError(std::string const& message)
    : std::runtime_error(message), parts_(std::make_shared<Parts const>(Parts{message, {}}))
{
}

PackageError::PackageError(std::string const& rule, std::string const& item)
    : PackageError(rule + ": " + quoted(item))
{
}

PackageError::PackageError(std::string const& message, std::string reason, std::string packageFile)
    : std::runtime_error(message),
      parts_(std::make_shared<Parts const>(Parts{std::move(reason), std::move(packageFile)})),
      namesPackageFile_(true)
{
}

PackageError PackageError::ofPackageFile(std::string const& rule, std::string const& path)
{
    return PackageError(rule + ": " + quoted(path), rule, path);
}

PackageError PackageError::inPackage(std::string const& path) const
{
    if (namesPackageFile_)
        return *this;
    // The suffix goes into the message alone: a refusal reading `bad item: "a"` becomes `bad item:
    // "a" in package "p"`, while its reason remains `bad item: "a"`.
    return PackageError(std::string(what()) + " in package " + quoted(path), reason(), path);
}

std::string const& PackageError::reason() const noexcept { return parts_->reason; }

std::string const& PackageError::packageFile() const noexcept { return parts_->packageFile; }

} // namespace opc
