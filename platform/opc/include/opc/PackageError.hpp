#pragma once

#include <stdexcept>
#include <string>

namespace opc {

// Every refusal of this layer: a package that does not open, a part name that
// breaks the grammar, a part that cannot be read. The message names the rule
// and the item it was found on.
class PackageError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;

    // "<rule>: "<item>"", the form every message of this layer takes.
    PackageError(std::string const& rule, std::string const& item)
        : std::runtime_error(rule + ": \"" + item + "\"")
    {
    }
};

} // namespace opc
