#pragma once
// Counters the benchmarks report beside their time: time per item, and the
// peak heap a measured run needs above what was allocated when it started.

#include <benchmark/benchmark.h>

#include <cstddef>

namespace vorda::bench {

// Heap bytes allocated now, and the highest figure since the last resetPeak().
// Counted by the replacement operator new/delete of heap_counter.cpp.
std::size_t heapInUse();
std::size_t heapPeak();
void resetHeapPeak();

// Measures the peak heap of the timed part of one benchmark iteration.
class HeapPeakScope {
public:
    HeapPeakScope() : baseline_(heapInUse()) { resetHeapPeak(); }
    std::size_t bytesAboveStart() const { return heapPeak() - baseline_; }

private:
    std::size_t baseline_;
};

inline void reportPerItem(benchmark::State& state, std::size_t count)
{
    state.counters["time_per_item"] = benchmark::Counter(
        static_cast<double>(count), benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

inline void reportPeakHeap(benchmark::State& state, std::size_t peakBytes)
{
    state.counters["peak_heap_MiB"] = static_cast<double>(peakBytes) / (1024.0 * 1024.0);
}

} // namespace vorda::bench
