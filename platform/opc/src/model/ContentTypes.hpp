#pragma once

#include "opc/model/PartName.hpp"

#include <optional>
#include <string>
#include <unordered_map>

namespace opc::model {

// The content types of a package, read from its [Content_Types].xml item:
// Defaults by file extension and Overrides by part name.
class ContentTypes {
public:
    // Throws PackageError when the text is not a well-formed content-types
    // document, declares a DTD, or gives one extension or one part name two
    // content types.
    static ContentTypes parse(std::string const& xml);

    // The Override for the name, else the Default for its extension, both
    // compared ASCII-case-insensitively; empty when there is neither.
    std::optional<std::string> lookup(PartName const& name) const;

private:
    std::unordered_map<std::u16string, std::string> defaults_; // by case-folded extension
    std::unordered_map<PartName, std::string> overrides_;
};

} // namespace opc::model
