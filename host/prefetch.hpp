#pragma once
// Asks the processor for memory that is about to be read, so that reads of
// data scattered over the heap overlap instead of each waiting in turn. A
// hint only: it changes no result, and does nothing where the compiler has
// no way to give it.

#include <cstddef>

namespace vorda_diff {

inline void prefetch(void const* address)
{
#if defined(__GNUC__) || defined(__clang__)
    __builtin_prefetch(address);
#else
    static_cast<void>(address);
#endif
}

// Every cache line of the object.
template <class T>
void prefetchObject(T const& object)
{
    constexpr std::size_t cacheLine = 64;
    auto const* const bytes = reinterpret_cast<char const*>(&object);
    for (std::size_t offset = 0; offset < sizeof(T); offset += cacheLine)
        prefetch(bytes + offset);
    prefetch(bytes + sizeof(T) - 1);
}

} // namespace vorda_diff
