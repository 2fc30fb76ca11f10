#include "support/opc_package_writer.hpp"

#include <zip.h>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <memory>
#include <stdexcept>

namespace vorda::testing {
namespace {

constexpr char const* kContentTypesName = "[Content_Types].xml";
constexpr char const* kRelationshipsName = "_rels/.rels";
constexpr char const* kDataPartName = "vordastore/data.xml";

// A fixed modification time keeps written packages byte-for-byte reproducible.
constexpr time_t kEntryTime = 1704067200; // 2024-01-01T00:00:00Z

std::string const kRelationshipsXml =
    "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\n"
    "<Relationships xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\"/>\n";

std::string extensionOf(std::string const& name)
{
    std::size_t const dot = name.rfind('.');
    if (dot == std::string::npos || name.find('/', dot) != std::string::npos)
        return {};
    std::string extension = name.substr(dot + 1);
    std::transform(extension.begin(), extension.end(), extension.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return extension;
}

[[noreturn]] void fail(std::string const& what, std::string const& path, zip_t* archive)
{
    std::string message = what + " " + path + ": " + zip_strerror(archive);
    zip_discard(archive);
    throw std::runtime_error(message);
}

// Little-endian fields of the zip headers.
std::uint32_t readLE(std::string const& bytes, std::size_t offset, int width)
{
    if (offset + width > bytes.size())
        throw std::runtime_error("zip header lies outside the file");
    std::uint32_t value = 0;
    for (int i = width - 1; i >= 0; --i)
        value = (value << 8) | static_cast<unsigned char>(bytes[offset + i]);
    return value;
}

void writeLE(std::string& bytes, std::size_t offset, int width, std::uint32_t value)
{
    for (int i = 0; i < width; ++i, value >>= 8)
        bytes[offset + i] = static_cast<char>(value & 0xFF);
}

// Offsets of one entry's local header and central directory entry.
struct EntryHeaders {
    std::size_t local;
    std::size_t central;
};

constexpr std::uint32_t kEndOfCentralDirectory = 0x06054b50;
constexpr std::uint32_t kCentralEntry = 0x02014b50;
constexpr std::uint32_t kLocalHeader = 0x04034b50;

EntryHeaders findEntry(std::string const& bytes, std::string const& name)
{
    if (bytes.size() < 22)
        throw std::runtime_error("not a zip file");
    std::size_t end = bytes.size() - 22;
    while (readLE(bytes, end, 4) != kEndOfCentralDirectory) {
        if (end == 0)
            throw std::runtime_error("zip has no end of central directory record");
        --end;
    }
    std::size_t const count = readLE(bytes, end + 10, 2);
    std::size_t central = readLE(bytes, end + 16, 4);
    for (std::size_t i = 0; i < count; ++i) {
        if (readLE(bytes, central, 4) != kCentralEntry)
            throw std::runtime_error("broken central directory");
        std::size_t const nameLength = readLE(bytes, central + 28, 2);
        std::size_t const next = central + 46 + nameLength + readLE(bytes, central + 30, 2) + readLE(bytes, central + 32, 2);
        if (bytes.compare(central + 46, nameLength, name) == 0) {
            std::size_t const local = readLE(bytes, central + 42, 4);
            if (readLE(bytes, local, 4) != kLocalHeader)
                throw std::runtime_error("broken local header");
            return {local, central};
        }
        central = next;
    }
    throw std::runtime_error("zip has no entry " + name);
}

template <class Patch>
void patchEntry(std::string const& path, std::string const& name, Patch patch)
{
    std::string bytes;
    {
        std::ifstream in(path, std::ios::binary);
        bytes.assign(std::istreambuf_iterator<char>(in), {});
        if (!in.good() && !in.eof())
            throw std::runtime_error("cannot read " + path);
    }
    patch(bytes, findEntry(bytes, name));
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    if (!out)
        throw std::runtime_error("cannot write " + path);
}

} // namespace

std::string contentTypesXml(std::vector<PackageEntry> const& entries)
{
    std::string xml =
        "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\n"
        "<Types xmlns=\"http://schemas.openxmlformats.org/package/2006/content-types\">"
        "<Default Extension=\"rels\" ContentType=\"application/vnd.openxmlformats-package.relationships+xml\"/>"
        "<Default Extension=\"xml\" ContentType=\"application/xml\"/>";
    for (PackageEntry const& entry : entries) {
        std::string const extension = extensionOf(entry.name);
        bool const directory = !entry.name.empty() && entry.name.back() == '/';
        if (extension != "xml" && extension != "rels" && entry.name != kContentTypesName && !directory)
            xml += "<Override PartName=\"/" + entry.name + "\" ContentType=\"application/octet-stream\"/>";
    }
    return xml + "</Types>\n";
}

void writeZip(std::string const& path, std::vector<PackageEntry> const& entries)
{
    int error = 0;
    zip_t* archive = zip_open(path.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &error);
    if (!archive)
        throw std::runtime_error("cannot create " + path + " (libzip error " + std::to_string(error) + ")");
    for (PackageEntry const& entry : entries) {
        // The buffer is the caller's and outlives zip_close, so libzip needs no copy. A file is
        // read at zip_close too (length 0: to its end).
        zip_source_t* source = entry.sourceFile.empty()
                                   ? zip_source_buffer(archive, entry.bytes.data(), entry.bytes.size(), 0)
                                   : zip_source_file(archive, entry.sourceFile.c_str(), 0, 0);
        if (!source)
            fail("cannot add " + entry.name + " to", path, archive);
        zip_int64_t const index = zip_file_add(archive, entry.name.c_str(), source, ZIP_FL_ENC_UTF_8);
        if (index < 0) {
            zip_source_free(source);
            fail("cannot add " + entry.name + " to", path, archive);
        }
        auto const item = static_cast<zip_uint64_t>(index);
        if (zip_set_file_compression(archive, item, entry.compress ? ZIP_CM_DEFLATE : ZIP_CM_STORE, 0) != 0 ||
            zip_file_set_mtime(archive, item, kEntryTime, 0) != 0)
            fail("cannot set up " + entry.name + " in", path, archive);
    }
    if (zip_close(archive) != 0)
        fail("cannot write", path, archive);
}

void writeOpcPackage(std::string const& path, std::vector<PackageEntry> const& entries)
{
    auto const given = [&](char const* name) {
        return std::any_of(entries.begin(), entries.end(), [&](PackageEntry const& e) { return e.name == name; });
    };
    std::vector<PackageEntry> all;
    if (!given(kContentTypesName))
        all.push_back({kContentTypesName, contentTypesXml(entries)});
    if (!given(kRelationshipsName))
        all.push_back({kRelationshipsName, kRelationshipsXml});
    all.insert(all.end(), entries.begin(), entries.end());
    writeZip(path, all);
}

void writeDataPackage(std::string const& path, std::string const& xml)
{
    writeOpcPackage(path, {{kDataPartName, xml}});
}

void writeDataPackageFromFile(std::string const& path, std::string const& xmlPath)
{
    writeOpcPackage(path, {{kDataPartName, {}, true, xmlPath}});
}

void patchEntryCrc(std::string const& path, std::string const& entryName, std::uint32_t crc)
{
    patchEntry(path, entryName, [crc](std::string& bytes, EntryHeaders at) {
        writeLE(bytes, at.local + 14, 4, crc);
        writeLE(bytes, at.central + 16, 4, crc);
    });
}

void patchEntrySize(std::string const& path, std::string const& entryName, std::uint32_t size)
{
    patchEntry(path, entryName, [size](std::string& bytes, EntryHeaders at) {
        writeLE(bytes, at.local + 22, 4, size);
        writeLE(bytes, at.central + 24, 4, size);
    });
}

void markEntryEncrypted(std::string const& path, std::string const& entryName)
{
    patchEntry(path, entryName, [](std::string& bytes, EntryHeaders at) {
        writeLE(bytes, at.local + 6, 2, readLE(bytes, at.local + 6, 2) | 1u);
        writeLE(bytes, at.central + 8, 2, readLE(bytes, at.central + 8, 2) | 1u);
    });
}

void renameEntry(std::string const& path, std::string const& entryName, std::string const& newName)
{
    if (newName.size() != entryName.size())
        throw std::invalid_argument("renameEntry keeps the name's length");
    patchEntry(path, entryName, [&newName](std::string& bytes, EntryHeaders at) {
        bytes.replace(at.local + 30, newName.size(), newName);
        bytes.replace(at.central + 46, newName.size(), newName);
    });
}

} // namespace vorda::testing
