#pragma once

#include <memory>
#include <stdexcept>
#include <string>

namespace opc {

// Every refusal of this layer: a package that does not open, a part name that
// breaks the grammar, a part that cannot be read. The message names the rule,
// the item it was found on and, once the refusal has reached the package, the
// package file. Names and paths are quoted with their control characters
// escaped (kb::printable), so that no message carries a forged line.
class PackageError : public std::runtime_error {
public:
    // A rule that quotes its items itself (escaped).
    explicit PackageError(std::string const& message);

    // "<rule>: "<item>"", the form most messages of this layer take.
    PackageError(std::string const& rule, std::string const& item);

    // A refusal of the package file as a whole: "<rule>: "<path>"".
    static PackageError ofPackageFile(std::string const& rule, std::string const& path);

    // This refusal as found in the package file at path: the message gains
    // " in package "<path>"", unless it names its package file already.
    PackageError inPackage(std::string const& path) const;

    // The message without the package file: the rule and its item, or the
    // rule alone for a refusal of the package file as a whole.
    std::string const& reason() const noexcept;

    // The package file's path as given (UTF-8, not escaped); empty while the
    // refusal has not reached its package.
    std::string const& packageFile() const noexcept;

private:
    struct Parts {
        std::string reason;
        std::string packageFile;
    };
    PackageError(std::string const& message, std::string reason, std::string packageFile);

    // Shared, so that copying the error (as throwing and rethrowing may)
    // cannot fail, as with std::runtime_error's own message.
    std::shared_ptr<Parts const> parts_;
    bool namesPackageFile_ = false;
};

} // namespace opc
