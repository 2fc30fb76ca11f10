/*
 * Keeps only the path and the limits. The file is first touched in openArchive, which opens a new
 * archive on each call, so a missing file shows there and not at construction.
 */
#include "opc/zippackage/ZipPhysicalPackage.hpp"

#include "zippackage/ZipArchive.hpp"

#include <kb/i18n.hpp>

#include <stdexcept>

namespace opc::zippackage {

ZipPhysicalPackage::ZipPhysicalPackage(std::u16string const& path, bool readOnly, ReadLimits limits)
    : path_(path), limits_(limits)
{
    if (!readOnly)
        throw std::invalid_argument("zip packages open read-only: writing is not supported");
}

std::shared_ptr<ZipArchive const> ZipPhysicalPackage::openArchive() const
{
    return ZipArchive::open(kb::i18n::to_string(path_), limits_);
}

} // namespace opc::zippackage
