#include "opc/PackageError.hpp"

#include <kb/printable.hpp>

namespace opc {
namespace {

std::string quoted(std::string const& text) { return "\"" + kb::printable(text) + "\""; }

} // namespace

PackageError::PackageError(std::string const& message) : std::runtime_error(message) {}

PackageError::PackageError(std::string const& rule, std::string const& item)
    : std::runtime_error(rule + ": " + quoted(item))
{
}

PackageError::PackageError(std::string const& message, NamingPackageFile)
    : std::runtime_error(message), namesPackageFile_(true)
{
}

PackageError PackageError::ofPackageFile(std::string const& rule, std::string const& path)
{
    return PackageError(rule + ": " + quoted(path), NamingPackageFile{});
}

PackageError PackageError::inPackage(std::string const& path) const
{
    if (namesPackageFile_)
        return *this;
    return PackageError(std::string(what()) + " in package " + quoted(path), NamingPackageFile{});
}

} // namespace opc
