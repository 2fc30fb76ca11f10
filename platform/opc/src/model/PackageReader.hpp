#pragma once

#include "opc/model/Part.hpp"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace opc::zippackage {
class ZipArchive;
}

namespace opc::model {

// The most items a package may hold.
constexpr std::uint64_t kMaxPackageItems = 10000;

// Reads the items of an open archive as the parts of a package, in item
// order, checking the packaging rules on the way; throws PackageError naming
// the rule and the item at the first one broken. packagePath names the
// package in messages that concern it as a whole; the caller adds it to the
// others. A part's read errors name the package file themselves.
std::vector<Part> readPackageParts(std::shared_ptr<zippackage::ZipArchive const> const& archive,
                                   std::string const& packagePath);

} // namespace opc::model
