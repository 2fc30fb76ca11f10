#pragma once

#include <cstdint>

namespace opc {

// Bounds on the bytes inflated while a part is read, which stop zip bombs:
// an item that inflates to more than maxRatio times the compressed bytes read
// so far (once more than ratioGraceBytes are inflated), or to more than
// maxInflatedBytes in all, is refused.
struct ReadLimits {
    std::uint64_t maxInflatedBytes = std::uint64_t{2} << 30;
    std::uint64_t maxRatio = 100;
    std::uint64_t ratioGraceBytes = 100 * 1024;
};

} // namespace opc
