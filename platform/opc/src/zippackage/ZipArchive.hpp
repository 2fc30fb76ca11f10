#pragma once

#include "opc/InputStream.hpp"
#include "opc/ReadLimits.hpp"
#include "zippackage/CountingFileSource.hpp"

#include <zip.h>

#include <cstdint>
#include <memory>
#include <string>

namespace opc::zippackage {

// What the central directory says of one item.
struct ZipItemInfo {
    std::string name; // the stored bytes, unconverted
    bool encrypted = false;
    std::uint64_t size = 0; // declared: checked once read, never used to allocate
};

// An open zip archive, read-only and checked for consistency by libzip. Held
// by shared pointer: every stream opened on it keeps it open, and the last
// holder closes it.
class ZipArchive : public std::enable_shared_from_this<ZipArchive> {
public:
    // Throws PackageError when the file is missing, not a zip or damaged.
    static std::shared_ptr<ZipArchive const> open(std::string const& path, ReadLimits limits);

    ZipArchive(ZipArchive const&) = delete;
    ZipArchive& operator=(ZipArchive const&) = delete;

    std::uint64_t itemCount() const;
    ZipItemInfo item(std::uint64_t index) const;

    // A stream over the item's inflated bytes under the archive's read limits;
    // label names the item in error messages, which name the archive's file too.
    InputStreamPtr openItem(std::uint64_t index, std::string label) const;

    // Bytes read from the file so far, by every reader of the archive.
    std::uint64_t fileBytesRead() const { return file_.bytesRead(); }
    ReadLimits const& limits() const { return limits_; }
    std::string const& path() const { return path_; }

private:
    struct Discard {
        void operator()(zip_t* archive) const { zip_discard(archive); }
    };

    ZipArchive(std::string const& path, ReadLimits limits);

    // Declared first so that it is destroyed after the archive that reads it.
    CountingFileSource file_;
    std::unique_ptr<zip_t, Discard> archive_;
    std::string path_;
    ReadLimits limits_;
};

} // namespace opc::zippackage
