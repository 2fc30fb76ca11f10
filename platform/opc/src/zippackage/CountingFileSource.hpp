#pragma once

#include <zip.h>

#include <cstdint>
#include <string>

namespace opc::zippackage {

// A read-only file that libzip reads through a source of its own, counting the
// bytes read. Counting what a part's reads take from the file is what lets
// the inflation ratio be measured against the compressed bytes actually read,
// not against the sizes the archive declares.
class CountingFileSource {
public:
    // Opens path for reading; throws PackageError when it cannot, or when
    // the path holds a NUL character.
    explicit CountingFileSource(std::string const& path);
    ~CountingFileSource();
    CountingFileSource(CountingFileSource const&) = delete;
    CountingFileSource& operator=(CountingFileSource const&) = delete;

    // A new libzip source over this file. The source does not own the file:
    // this object must outlive it.
    zip_source_t* makeZipSource();

    std::uint64_t bytesRead() const { return bytesRead_; }

private:
    static zip_int64_t callback(void* self, void* data, zip_uint64_t length, zip_source_cmd_t command);
    zip_int64_t handle(void* data, zip_uint64_t length, zip_source_cmd_t command);
    zip_int64_t readAt(void* data, zip_uint64_t length);

    int fd_ = -1;
    std::uint64_t size_ = 0;
    std::uint64_t position_ = 0;
    std::uint64_t bytesRead_ = 0;
    zip_error_t error_;
};

} // namespace opc::zippackage
