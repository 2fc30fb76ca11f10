#pragma once

#include <cstddef>
#include <memory>
#include <stdexcept>
#include <string>

#pragma GCC visibility push(default)

namespace comparisons::opc {

// The package of one side of a comparison cannot be opened. The message is
// "cannot open the package of side <side> ("<path>"): <reason>", the path
// escaped (kb::printable).
class PackageOpenError : public std::runtime_error {
public:
    PackageOpenError(std::size_t side, std::u16string path, std::string reason);

    std::size_t side() const noexcept;
    std::u16string const& path() const noexcept;
    // Why the package does not open, without its path.
    std::string const& reason() const noexcept;

private:
    struct Parts {
        std::u16string path;
        std::string reason;
    };

    std::size_t side_;
    // Shared, so that copying the error cannot fail.
    std::shared_ptr<Parts const> parts_;
};

} // namespace comparisons::opc

#pragma GCC visibility pop
