#include "support/faulty_packages.hpp"

#include "support/opc_package_writer.hpp"

#include <filesystem>
#include <fstream>
#include <stdexcept>

namespace vorda::testing {

std::vector<PackageFault> const& allPackageFaults()
{
    static std::vector<PackageFault> const faults{
        PackageFault::MissingFile,   PackageFault::NotAZip,      PackageFault::TruncatedZip,
        PackageFault::NoContentTypes, PackageFault::NoDataPart,  PackageFault::EmptyDataPart,
        PackageFault::MalformedXml,  PackageFault::CrcMismatch, PackageFault::ZipBomb,
    };
    return faults;
}

char const* describe(PackageFault fault)
{
    switch (fault) {
    case PackageFault::MissingFile: return "missing file";
    case PackageFault::NotAZip: return "not a zip";
    case PackageFault::TruncatedZip: return "truncated zip";
    case PackageFault::NoContentTypes: return "no [Content_Types].xml";
    case PackageFault::NoDataPart: return "no data part";
    case PackageFault::EmptyDataPart: return "empty data part";
    case PackageFault::MalformedXml: return "malformed XML";
    case PackageFault::CrcMismatch: return "CRC mismatch";
    case PackageFault::ZipBomb: return "zip bomb";
    }
    return "unknown fault";
}

void writeFaultyPackage(std::string const& path, PackageFault fault, std::string const& xml)
{
    std::filesystem::remove_all(path);
    std::string const dataPartName = "vordastore/data.xml";
    switch (fault) {
    case PackageFault::MissingFile:
        return;
    case PackageFault::NotAZip:
        std::ofstream(path, std::ios::binary) << xml;
        return;
    case PackageFault::TruncatedZip:
        writeDataPackage(path, xml);
        std::filesystem::resize_file(path, std::filesystem::file_size(path) / 2);
        return;
    case PackageFault::NoContentTypes:
        writeZip(path, {{"_rels/.rels", "<Relationships xmlns=\"http://schemas.openxmlformats.org/package/2006/"
                                        "relationships\"/>"},
                        {dataPartName, xml}});
        return;
    case PackageFault::NoDataPart:
        writeOpcPackage(path, {{"vordastore/other.xml", xml}});
        return;
    case PackageFault::EmptyDataPart:
        writeDataPackage(path, "");
        return;
    case PackageFault::MalformedXml:
        writeDataPackage(path, xml.substr(0, xml.size() / 2));
        return;
    case PackageFault::CrcMismatch:
        writeDataPackage(path, xml);
        patchEntryCrc(path, dataPartName, 0x12345678);
        return;
    case PackageFault::ZipBomb:
        // Trailing white space keeps the XML itself well-formed.
        writeDataPackage(path, xml + std::string(8 << 20, ' '));
        return;
    }
    throw std::invalid_argument("unknown package fault");
}

} // namespace vorda::testing
