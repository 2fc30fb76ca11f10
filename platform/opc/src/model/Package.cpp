/*
 * Opens a package by reading its parts into a list and indexing them by name. hasPart and getPart
 * answer from that index alone, so until open has succeeded they find no part.
 */
#include "opc/model/Package.hpp"

#include "model/PackageReader.hpp"
#include "opc/PackageError.hpp"
#include "zippackage/ZipArchive.hpp"

#include <kb/i18n.hpp>

namespace opc::model {

Package::Package(zippackage::ZipPhysicalPackage physical) : physical_(std::move(physical)) {}

void Package::open(OpenMode mode)
{
    std::string const path = kb::i18n::to_string(physical_.getPath());
    // Tested before open_, so a mode other than Read is refused on an open package too.
    if (mode != OpenMode::Read)
        throw PackageError("packages open only for reading, not in mode", std::to_string(static_cast<int>(mode)))
            .inPackage(path);
    if (open_)
        return;
    std::vector<Part> parts;
    try {
        parts = readPackageParts(physical_.openArchive(), path);
    } catch (PackageError const& error) {
        throw error.inPackage(path);
    }
    // The index is built in a local, and the members change only after reading and indexing have
    // succeeded: a throw leaves the package closed, and open can be called again.
    std::unordered_map<PartName, std::size_t> indexByName;
    for (std::size_t i = 0; i < parts.size(); ++i)
        indexByName.emplace(parts[i].getName(), i);
    parts_ = std::move(parts);
    indexByName_ = std::move(indexByName);
    open_ = true;
}

bool Package::hasPart(PartName const& name) const { return indexByName_.count(name) != 0; }

Part const& Package::getPart(PartName const& name) const
{
    auto const found = indexByName_.find(name);
    if (found == indexByName_.end())
        throw PackageError("package has no part of that name", kb::i18n::to_string(name.toString()))
            .inPackage(kb::i18n::to_string(physical_.getPath()));
    return parts_[found->second];
}

} // namespace opc::model
