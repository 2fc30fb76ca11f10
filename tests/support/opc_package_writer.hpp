#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace vorda::testing {

struct PackageEntry {
    std::string name;
    std::string bytes;
    bool compress = true;
    std::string sourceFile = {}; // when given, the entry holds this file's bytes, read as the zip is written
};

// Writes a zip with [Content_Types].xml (Default xml and rels, Override where needed) and
// _rels/.rels, then the entries, through libzip. An entry named like one of the two replaces it.
void writeOpcPackage(std::string const& path, std::vector<PackageEntry> const& entries);

// A package whose only content part is /vordastore/data.xml holding xml.
void writeDataPackage(std::string const& path, std::string const& xml);

// The same package with the data part's text read from the file at xmlPath, for data parts too
// large to hold in memory. The entry takes the file's mode in place of rw-rw-rw-.
void writeDataPackageFromFile(std::string const& path, std::string const& xmlPath);

// The [Content_Types].xml that writeOpcPackage writes for the entries: Defaults for xml and rels,
// an Override as application/octet-stream for every other entry but directories (names ending "/").
std::string contentTypesXml(std::vector<PackageEntry> const& entries);

// Hooks for faulty packages.

// Writes exactly the entries, in order, and nothing besides.
void writeZip(std::string const& path, std::vector<PackageEntry> const& entries);

// The following rewrite one entry of a written zip in place, in its local header and its
// central directory entry alike, so that the archive stays consistent; they throw
// std::runtime_error when the zip has no entry of that name.

// Stores crc as the entry's CRC-32.
void patchEntryCrc(std::string const& path, std::string const& entryName, std::uint32_t crc);
// Stores size as the entry's uncompressed size.
void patchEntrySize(std::string const& path, std::string const& entryName, std::uint32_t size);
// Sets the entry's "encrypted" flag.
void markEntryEncrypted(std::string const& path, std::string const& entryName);
// Renames the entry; newName has the length of the old name (to give two entries one name,
// which libzip does not write).
void renameEntry(std::string const& path, std::string const& entryName, std::string const& newName);

} // namespace vorda::testing
