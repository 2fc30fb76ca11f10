/*
 * Adapts a part's stream to the Boost.Iostreams source convention, where -1 marks the end.
 */
#include "opc/InputStreamSource.hpp"

#include <stdexcept>

namespace opc {

InputStreamSource::InputStreamSource(InputStreamPtr stream) : stream_(std::move(stream))
{
    if (!stream_)
        throw std::invalid_argument("InputStreamSource needs a stream");
}

std::streamsize InputStreamSource::read(char* buffer, std::streamsize size)
{
    // Returned early, because a zero count from the stream below would be reported as the end.
    if (size <= 0)
        return 0;
    std::size_t const count = stream_->read(buffer, static_cast<std::size_t>(size));
    return count == 0 ? -1 : static_cast<std::streamsize>(count);
}

} // namespace opc
