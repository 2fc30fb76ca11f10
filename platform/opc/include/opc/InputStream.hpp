#pragma once

#include <cstddef>
#include <memory>

namespace opc {

// A forward-only stream over the bytes of one part.
class InputStream {
public:
    virtual ~InputStream() = default;

    // Reads up to size bytes into buffer and returns how many were read; 0
    // means the part has ended (and its checksum has been verified). A damaged
    // or oversized part throws PackageError.
    virtual std::size_t read(char* buffer, std::size_t size) = 0;
};

using InputStreamPtr = std::shared_ptr<InputStream>;

} // namespace opc
