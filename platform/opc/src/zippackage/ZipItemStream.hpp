#pragma once

#include "opc/InputStream.hpp"
#include "opc/PackageError.hpp"

#include <zip.h>

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

namespace opc::zippackage {

class ZipArchive;

// The inflated bytes of one zip item. Reads on to the item's end, where libzip
// checks the CRC and this stream checks the size the archive declares, and
// counts what it inflates against the archive's read limits, so neither a
// damaged item nor a zip bomb is taken for content.
class ZipItemStream : public InputStream {
public:
    // Takes ownership of file, which was opened on archive.
    ZipItemStream(std::shared_ptr<ZipArchive const> archive, zip_file_t* file, std::uint64_t declaredSize,
                  std::string label);
    ~ZipItemStream() override;
    ZipItemStream(ZipItemStream const&) = delete;
    ZipItemStream& operator=(ZipItemStream const&) = delete;

    std::size_t read(char* buffer, std::size_t size) override;

private:
    // Throws, naming the rule, the item and the package file, and keeps
    // throwing on every later read: no bytes past a fault.
    [[noreturn]] void fail(std::string const& rule);
    void checkLimits();

    std::shared_ptr<ZipArchive const> archive_;
    zip_file_t* file_;
    std::uint64_t declaredSize_;
    std::string label_;
    std::uint64_t inflated_ = 0;
    std::uint64_t compressed_ = 0;
    bool ended_ = false;
    std::optional<PackageError> failure_;
};

} // namespace opc::zippackage
