// Replacement global allocation functions that count the heap in use and its
// peak, so the benchmarks can report peak memory per comparison. Sizes come
// from malloc_usable_size, so the sized and unsized deletes agree.

#include "counters.hpp"

#include <malloc.h>

#include <cstdlib>
#include <new>

namespace {

std::size_t inUse = 0;
std::size_t peak = 0;

void* allocate(std::size_t size)
{
    void* memory = std::malloc(size == 0 ? 1 : size);
    if (!memory)
        throw std::bad_alloc();
    inUse += malloc_usable_size(memory);
    if (inUse > peak)
        peak = inUse;
    return memory;
}

void release(void* memory) noexcept
{
    if (!memory)
        return;
    inUse -= malloc_usable_size(memory);
    std::free(memory);
}

} // namespace

namespace vorda::bench {

std::size_t heapInUse() { return inUse; }
std::size_t heapPeak() { return peak; }
void resetHeapPeak() { peak = inUse; }

} // namespace vorda::bench

void* operator new(std::size_t size) { return allocate(size); }
void* operator new[](std::size_t size) { return allocate(size); }
void operator delete(void* memory) noexcept { release(memory); }
void operator delete[](void* memory) noexcept { release(memory); }
void operator delete(void* memory, std::size_t) noexcept { release(memory); }
void operator delete[](void* memory, std::size_t) noexcept { release(memory); }
