/*
 * Hashes a uuid by folding its two 8-byte halves through a 64-bit mixer.
 */
#include "kz/core/services/hashers/kzc_hasher.hpp"

#include <cstdint>
#include <cstring>

namespace kz::core::services::hashers {

namespace {

// The finaliser of SplitMix64: every input bit affects every output bit.
std::uint64_t mix(std::uint64_t value)
{
    value ^= value >> 30;
    value *= 0xbf58476d1ce4e5b9ull;
    value ^= value >> 27;
    value *= 0x94d049bb133111ebull;
    value ^= value >> 31;
    return value;
}

} // namespace

std::size_t KZCHasher<boost::uuids::uuid>::operator()(boost::uuids::uuid const& uuid) const noexcept
{
    std::uint64_t high;
    std::uint64_t low;
    // Copying avoids alignment and aliasing trouble; the halves, and so the hash, depend on the
    // machine's byte order.
    std::memcpy(&high, uuid.data, sizeof high);
    std::memcpy(&low, uuid.data + sizeof high, sizeof low);
    // mix(0) is 0, so the added constant keeps an all-zero uuid from hashing to 0.
    return static_cast<std::size_t>(mix(high ^ mix(low + 0x9e3779b97f4a7c15ull)));
}

} // namespace kz::core::services::hashers
