/*
 * Text gathers in buffer_ and goes to the file in one piece, from endLine() at a line end once 1
 * MiB is reached, or from flush(); either throws when the write fails.
 */
#include "text_output.hpp"

#include <kb/printable.hpp>

#include <cerrno>
#include <cstring>
#include <stdexcept>
#include <utility>

namespace vorda_diff {

TextOutput::TextOutput(std::FILE* file, std::string fileName) : file_(file), fileName_(std::move(fileName))
{
    // Room for 1.25 MiB, since the size is checked only at line ends and the buffer can pass 1
    // MiB.
    if (file_ != nullptr)
        buffer_.reserve(flushSize + flushSize / 4);
}

void TextOutput::putPrintable(std::string_view text) { kb::appendPrintable(buffer_, text); }

void TextOutput::putPrintable(std::u16string_view text) { kb::appendPrintable(buffer_, text); }

void TextOutput::throwWriteError(int error) const
{
    throw std::runtime_error("cannot write to " + fileName_ + ": " +
                             (error != 0 ? std::strerror(error) : "the write failed"));
}

void TextOutput::writeBuffer()
{
    if (!buffer_.empty()) {
        // Cleared first, so a failure that sets no errno is not reported with a stale reason.
        errno = 0;
        if (std::fwrite(buffer_.data(), 1, buffer_.size(), file_) != buffer_.size())
            throwWriteError(errno);
    }
    buffer_.clear();
}

void TextOutput::flush()
{
    if (file_ == nullptr)
        return;
    writeBuffer();
    errno = 0;
    if (std::fflush(file_) != 0 || std::ferror(file_) != 0)
        throwWriteError(errno);
}

} // namespace vorda_diff
