#pragma once

#include "opc/model/Part.hpp"
#include "opc/model/PartName.hpp"
#include "opc/zippackage/ZipPhysicalPackage.hpp"

#include <cstddef>
#include <unordered_map>
#include <vector>

namespace opc::model {

// How a package is opened. Packages are only read.
enum class OpenMode { Read = 0 };

// The parts of a physical package, read and checked by open().
class Package {
public:
    explicit Package(zippackage::ZipPhysicalPackage physical);

    // Reads the package's items and content types. A package that breaks a
    // packaging rule, or whose storage cannot be read, throws PackageError
    // naming the rule, the item and the package file, and stays not open.
    // Opening an open package does nothing.
    void open(OpenMode mode);
    bool isOpen() const { return open_; }

    // The parts in the order of the package's items; empty while not open.
    std::vector<Part> const& getParts() const { return parts_; }

    bool hasPart(PartName const& name) const;
    // Throws PackageError when the package has no part of that name.
    Part const& getPart(PartName const& name) const;

private:
    zippackage::ZipPhysicalPackage physical_;
    bool open_ = false;
    std::vector<Part> parts_;
    std::unordered_map<PartName, std::size_t> indexByName_;
};

} // namespace opc::model
