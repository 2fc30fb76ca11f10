#pragma once

#include "opc/ReadLimits.hpp"

#include <memory>
#include <string>

namespace opc::zippackage {

class ZipArchive;

// A package stored as a zip file. Construction only records where it is; the
// archive is opened (read-only, with libzip's consistency checks) each time a
// Package over it is opened.
class ZipPhysicalPackage {
public:
    // readOnly must be true: this layer does not write packages
    // (std::invalid_argument otherwise).
    ZipPhysicalPackage(std::u16string const& path, bool readOnly, ReadLimits limits = {});

    std::u16string const& getPath() const { return path_; }

    // Opens the archive; throws PackageError when the file is missing, not a
    // zip or damaged.
    std::shared_ptr<ZipArchive const> openArchive() const;

private:
    std::u16string path_;
    ReadLimits limits_;
};

} // namespace opc::zippackage
