// Replacement allocation functions that count the heap of the whole program.
// malloc and its kin forward to glibc's own allocator and keep the bytes in use
// and their peak, so the memory of the C libraries (pugixml, libzip, zlib)
// counts as well as that of C++; operator new and delete count their calls
// and take their memory from that malloc. Sizes come from malloc_usable_size,
// so every way of freeing agrees with every way of allocating. glibc lets a
// program replace malloc this way; the sanitizers replace it themselves, so
// the benchmarks are not built with them.

#include "counters.hpp"

#include <malloc.h>

#include <atomic>
#include <cerrno>
#include <cstdint>
#include <cstdlib>
#include <new>

extern "C" {
// glibc's allocator under its own names.
void* __libc_malloc(std::size_t size);
void* __libc_calloc(std::size_t count, std::size_t size);
void* __libc_realloc(void* memory, std::size_t size);
void* __libc_memalign(std::size_t alignment, std::size_t size);
void* __libc_valloc(std::size_t size);
void* __libc_pvalloc(std::size_t size);
void __libc_free(void* memory);
}

namespace {

std::atomic<std::size_t> inUse{0};
std::atomic<std::size_t> peak{0};
std::atomic<std::uint64_t> mallocCount{0};
std::atomic<std::uint64_t> newCount{0};

void raisePeak(std::size_t now)
{
    std::size_t seen = peak.load(std::memory_order_relaxed);
    while (now > seen && !peak.compare_exchange_weak(seen, now, std::memory_order_relaxed)) {
    }
}

// Counts a block that malloc and its kin handed out (none when they failed).
void* counted(void* memory)
{
    if (memory) {
        mallocCount.fetch_add(1, std::memory_order_relaxed);
        std::size_t const size = malloc_usable_size(memory);
        raisePeak(inUse.fetch_add(size, std::memory_order_relaxed) + size);
    }
    return memory;
}

void uncount(void* memory)
{
    if (memory)
        inUse.fetch_sub(malloc_usable_size(memory), std::memory_order_relaxed);
}

bool isPowerOfTwo(std::size_t n) { return n != 0 && (n & (n - 1)) == 0; }

void* newMemory(std::size_t size, std::size_t alignment)
{
    newCount.fetch_add(1, std::memory_order_relaxed);
    std::size_t const bytes = size == 0 ? 1 : size;
    void* memory = alignment <= alignof(std::max_align_t) ? std::malloc(bytes) : memalign(alignment, bytes);
    if (!memory)
        throw std::bad_alloc();
    return memory;
}

} // namespace

namespace vorda::bench {

std::size_t heapInUse() { return inUse.load(std::memory_order_relaxed); }
std::size_t heapPeak() { return peak.load(std::memory_order_relaxed); }
void resetHeapPeak() { peak.store(heapInUse(), std::memory_order_relaxed); }
std::uint64_t mallocCalls() { return mallocCount.load(std::memory_order_relaxed); }
std::uint64_t operatorNewCalls() { return newCount.load(std::memory_order_relaxed); }

} // namespace vorda::bench

extern "C" {

void* malloc(std::size_t size) noexcept { return counted(__libc_malloc(size)); }
void* calloc(std::size_t count, std::size_t size) noexcept { return counted(__libc_calloc(count, size)); }
void free(void* memory) noexcept
{
    uncount(memory);
    __libc_free(memory);
}

// The old block leaves the count when realloc moved, resized or freed it; on
// failure it stays as it was.
void* realloc(void* memory, std::size_t size) noexcept
{
    std::size_t const before = memory ? malloc_usable_size(memory) : 0;
    void* const moved = __libc_realloc(memory, size);
    if (moved || size == 0)
        inUse.fetch_sub(before, std::memory_order_relaxed);
    return counted(moved);
}

void* reallocarray(void* memory, std::size_t count, std::size_t size) noexcept
{
    std::size_t bytes = 0;
    if (__builtin_mul_overflow(count, size, &bytes)) {
        errno = ENOMEM;
        return nullptr;
    }
    return realloc(memory, bytes);
}

void* memalign(std::size_t alignment, std::size_t size) noexcept { return counted(__libc_memalign(alignment, size)); }
void* aligned_alloc(std::size_t alignment, std::size_t size) noexcept { return memalign(alignment, size); }
void* valloc(std::size_t size) noexcept { return counted(__libc_valloc(size)); }
void* pvalloc(std::size_t size) noexcept { return counted(__libc_pvalloc(size)); }

int posix_memalign(void** result, std::size_t alignment, std::size_t size) noexcept
{
    if (!isPowerOfTwo(alignment) || alignment % sizeof(void*) != 0)
        return EINVAL;
    void* const memory = memalign(alignment, size);
    if (!memory)
        return ENOMEM;
    *result = memory;
    return 0;
}

} // extern "C"

void* operator new(std::size_t size) { return newMemory(size, 0); }
void* operator new[](std::size_t size) { return newMemory(size, 0); }
void* operator new(std::size_t size, std::align_val_t alignment)
{
    return newMemory(size, static_cast<std::size_t>(alignment));
}
void* operator new[](std::size_t size, std::align_val_t alignment)
{
    return newMemory(size, static_cast<std::size_t>(alignment));
}
void operator delete(void* memory) noexcept { std::free(memory); }
void operator delete[](void* memory) noexcept { std::free(memory); }
void operator delete(void* memory, std::size_t) noexcept { std::free(memory); }
void operator delete[](void* memory, std::size_t) noexcept { std::free(memory); }
void operator delete(void* memory, std::align_val_t) noexcept { std::free(memory); }
void operator delete[](void* memory, std::align_val_t) noexcept { std::free(memory); }
void operator delete(void* memory, std::size_t, std::align_val_t) noexcept { std::free(memory); }
void operator delete[](void* memory, std::size_t, std::align_val_t) noexcept { std::free(memory); }
