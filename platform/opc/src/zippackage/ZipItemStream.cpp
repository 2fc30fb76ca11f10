/*
 * Inflates one item and checks it while it is read. Each read adds to the inflated and compressed
 * totals and then tests them against the limits; the declared size is tested when libzip reports
 * the end. A caller must therefore read until 0 comes back before it can rely on the content being
 * whole. A fault goes through fail, which stores the error that later reads throw again.
 */
#include "zippackage/ZipItemStream.hpp"

#include "opc/PackageError.hpp"
#include "zippackage/ZipArchive.hpp"

namespace opc::zippackage {

ZipItemStream::ZipItemStream(std::shared_ptr<ZipArchive const> archive, zip_file_t* file, std::uint64_t declaredSize,
                             std::string label)
    : archive_(std::move(archive)), file_(file), declaredSize_(declaredSize), label_(std::move(label))
{
}

// Runs before the members are destroyed, so archive_ still keeps the archive open while its file
// is closed.
ZipItemStream::~ZipItemStream() { zip_fclose(file_); }

std::size_t ZipItemStream::read(char* buffer, std::size_t size)
{
    if (failure_)
        throw *failure_;
    // A request for 0 bytes must not reach libzip: its count of 0 would be taken for the item's
    // end and fail the size check.
    if (ended_ || size == 0)
        return 0;
    // The growth of the file counter across the call is what this read cost in compressed bytes;
    // it can be 0 while libzip still has input buffered.
    std::uint64_t const fileBytesBefore = archive_->fileBytesRead();
    zip_int64_t const count = zip_fread(file_, buffer, size);
    // Only this stream read from the file in between: the calls run on one thread.
    compressed_ += archive_->fileBytesRead() - fileBytesBefore;
    if (count < 0) {
        zip_error_t* error = zip_file_get_error(file_);
        if (zip_error_code_zip(error) == ZIP_ER_CRC)
            fail("CRC mismatch in part");
        fail(std::string("cannot read part (") + zip_error_strerror(error) + ")");
    }
    if (count == 0) {
        // libzip checks the CRC but not the length.
        if (inflated_ != declaredSize_)
            fail("part size differs from the size the archive declares (" + std::to_string(inflated_) +
                 " bytes read, " + std::to_string(declaredSize_) + " declared)");
        ended_ = true;
        return 0;
    }
    // Counted and tested before returning, so a read that crosses a limit throws instead of
    // reporting its bytes.
    inflated_ += static_cast<std::uint64_t>(count);
    checkLimits();
    return static_cast<std::size_t>(count);
}

void ZipItemStream::fail(std::string const& rule)
{
    failure_ = PackageError(rule, label_).inPackage(archive_->path());
    throw *failure_;
}

// Reaching a limit is allowed, passing it is not. With maxRatio 100 and 10 compressed bytes, 1000
// inflated bytes give 999 / 100 = 9 and pass, while 1001 give 10 and fail. The ratio is not tested
// up to ratioGraceBytes, nor when maxRatio is 0.
void ZipItemStream::checkLimits()
{
    ReadLimits const& limits = archive_->limits();
    if (inflated_ > limits.maxInflatedBytes)
        fail("part inflates beyond the limit of " + std::to_string(limits.maxInflatedBytes) + " bytes");
    // inflated > ratio * compressed, without overflow.
    if (inflated_ > limits.ratioGraceBytes && limits.maxRatio > 0 && (inflated_ - 1) / limits.maxRatio >= compressed_)
        fail("part inflates beyond the limit of " + std::to_string(limits.maxRatio) + " times its compressed bytes");
}

} // namespace opc::zippackage
