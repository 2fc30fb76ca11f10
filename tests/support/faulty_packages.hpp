#pragma once
// Packages spoiled in one way each, for the tests that every fault of a
// package reaches the caller as a clear error (or as false or an empty result
// from the file functions), never as a crash.

#include <string>
#include <vector>

namespace vorda::testing {

enum class PackageFault {
    MissingFile,    // nothing at the path
    NotAZip,        // a plain text file
    TruncatedZip,   // a package cut in half
    NoContentTypes, // a zip without [Content_Types].xml
    NoDataPart,     // a package whose only content part has another name
    EmptyDataPart,  // a data part of zero bytes
    MalformedXml,   // the data part cut in half, so its XML is not well-formed
    CrcMismatch,    // the data part's stored CRC-32 is wrong
    ZipBomb,        // the data part inflates to more than 100 times its compressed size
};

std::vector<PackageFault> const& allPackageFaults();
char const* describe(PackageFault fault);

// Writes at path (or, for MissingFile, removes what is there) a package of
// the data part xml, spoiled by fault.
void writeFaultyPackage(std::string const& path, PackageFault fault, std::string const& xml);

} // namespace vorda::testing
