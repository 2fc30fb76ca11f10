/*
 * Opens a regular file and serves it to libzip as a source. libzip calls callback with the object
 * given in makeZipSource, and handle answers each command from the members. Sources made from one
 * object share position_ and error_, so one must be finished with before the next is used. File
 * content is read only in readAt, which also keeps the count that bytesRead reports.
 */
#include "zippackage/CountingFileSource.hpp"

#include "opc/PackageError.hpp"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

namespace opc::zippackage {

CountingFileSource::CountingFileSource(std::string const& path)
{
    // The C string of such a path would name the file before the NUL.
    if (path.find('\0') != std::string::npos)
        throw PackageError::ofPackageFile("the package path holds a NUL character, which no file name can", path);
    // Non-blocking, so that a named pipe is refused below instead of waiting
    // for a writer; reads of a regular file are not affected by the flag.
    fd_ = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd_ < 0)
        throw PackageError::ofPackageFile(std::string("cannot open the package file (") + std::strerror(errno) + ")",
                                          path);
    struct stat status {};
    // The destructor does not run when a constructor throws, so the descriptor is closed here. The
    // type test also refuses a directory, which can be opened for reading.
    if (::fstat(fd_, &status) != 0 || !S_ISREG(status.st_mode)) {
        ::close(fd_);
        throw PackageError::ofPackageFile("the package path is not a regular file", path);
    }
    // Fixed from here on: reads stop at this size even if the file grows later.
    size_ = static_cast<std::uint64_t>(status.st_size);
    zip_error_init(&error_);
}

CountingFileSource::~CountingFileSource()
{
    zip_error_fini(&error_);
    ::close(fd_);
}

zip_source_t* CountingFileSource::makeZipSource()
{
    zip_source_t* source = zip_source_function_create(&CountingFileSource::callback, this, &error_);
    if (!source)
        throw PackageError(std::string("cannot read the package file (") + zip_error_strerror(&error_) + ")");
    return source;
}

zip_int64_t CountingFileSource::callback(void* self, void* data, zip_uint64_t length, zip_source_cmd_t command)
{
    return static_cast<CountingFileSource*>(self)->handle(data, length, command);
}

zip_int64_t CountingFileSource::handle(void* data, zip_uint64_t length, zip_source_cmd_t command)
{
    switch (command) {
    case ZIP_SOURCE_OPEN:
        // Each opening starts at the beginning, but bytesRead_ runs on, since it counts over the
        // object's whole life.
        position_ = 0;
        return 0;
    case ZIP_SOURCE_READ:
        return readAt(data, length);
    case ZIP_SOURCE_CLOSE:
        return 0;
    case ZIP_SOURCE_STAT: {
        // Null, with error_ set, when libzip's buffer is too small for the structure.
        auto* stat = ZIP_SOURCE_GET_ARGS(zip_stat_t, data, length, &error_);
        if (!stat)
            return -1;
        zip_stat_init(stat);
        stat->size = size_;
        stat->valid |= ZIP_STAT_SIZE;
        return sizeof(zip_stat_t);
    }
    case ZIP_SOURCE_ERROR:
        // libzip asks for this after a command has returned -1, so each failing path must set
        // error_ first.
        return zip_error_to_data(&error_, data, length);
    // The descriptor stays open, as it belongs to this object; another source can be made after
    // this one is freed.
    case ZIP_SOURCE_FREE:
        return 0;
    case ZIP_SOURCE_SEEK: {
        // Works out the target from the start, the current position or the end, and refuses one
        // outside the file.
        zip_int64_t const target = zip_source_seek_compute_offset(position_, size_, data, length, &error_);
        if (target < 0)
            return -1;
        position_ = static_cast<std::uint64_t>(target);
        return 0;
    }
    case ZIP_SOURCE_TELL:
        return static_cast<zip_int64_t>(position_);
    case ZIP_SOURCE_ACCEPT_EMPTY:
        // An empty file is no package.
        return 0;
    case ZIP_SOURCE_SUPPORTS:
        // The accept-empty bit makes libzip ask and get the 0 above; without it libzip would by
        // default take an empty file for an empty archive.
        return ZIP_SOURCE_SUPPORTS_SEEKABLE | ZIP_SOURCE_MAKE_COMMAND_BITMASK(ZIP_SOURCE_ACCEPT_EMPTY);
    default:
        zip_error_set(&error_, ZIP_ER_OPNOTSUPP, 0);
        return -1;
    }
}

zip_int64_t CountingFileSource::readAt(void* data, zip_uint64_t length)
{
    // Also keeps the subtraction below from wrapping round.
    if (position_ >= size_)
        return 0;
    // With size 100, position 90 and length 64, only 10 bytes are asked for.
    zip_uint64_t const wanted = std::min<zip_uint64_t>(length, size_ - position_);
    ssize_t count;
    do {
        // Reads at position_ and ignores the descriptor's own offset; a call interrupted by a
        // signal is repeated.
        count = ::pread(fd_, data, wanted, static_cast<off_t>(position_));
    } while (count < 0 && errno == EINTR);
    if (count < 0) {
        zip_error_set(&error_, ZIP_ER_READ, errno);
        return -1;
    }
    position_ += static_cast<std::uint64_t>(count);
    // Bytes read again after a seek back are counted again.
    bytesRead_ += static_cast<std::uint64_t>(count);
    return count;
}

} // namespace opc::zippackage
