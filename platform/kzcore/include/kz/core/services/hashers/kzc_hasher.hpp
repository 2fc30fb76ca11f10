#pragma once

#include <boost/uuid/uuid.hpp>

#include <cstddef>

namespace kz::core::services::hashers {

template <class T>
struct KZCHasher;

// Hashes all 16 bytes of a uuid with a strong 64-bit mix, so that uuids
// that differ in any byte spread evenly over hash-table buckets. Stable
// within and across processes.
template <>
struct KZCHasher<boost::uuids::uuid> {
    std::size_t operator()(boost::uuids::uuid const& uuid) const noexcept;
};

} // namespace kz::core::services::hashers
