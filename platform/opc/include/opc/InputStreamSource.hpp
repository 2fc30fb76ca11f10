#pragma once

#include "opc/InputStream.hpp"

#include <boost/iostreams/categories.hpp>

#include <iosfwd>

namespace opc {

// A Boost.Iostreams source over a part's input stream, so that
// boost::iostreams::stream<opc::InputStreamSource> reads a part. Copies share
// the stream.
//
// A read error is thrown out of read(). An std::istream turns exceptions of
// its buffer into badbit unless badbit is in exceptions(); code that reads
// through istream members (read, operator>>, getline) and must not mistake a
// damaged part for a short one sets stream.exceptions(std::ios::badbit) or
// reads through std::istreambuf_iterator, which lets the error through.
class InputStreamSource {
public:
    using char_type = char;
    using category = boost::iostreams::source_tag;

    explicit InputStreamSource(InputStreamPtr stream);

    // The bytes read, or -1 once the part has ended.
    std::streamsize read(char* buffer, std::streamsize size);

private:
    InputStreamPtr stream_;
};

} // namespace opc
