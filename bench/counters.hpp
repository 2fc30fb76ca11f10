#pragma once
// What every benchmark reports beside its time: time per item, and the peak
// heap one measured run needs above what was allocated when it started.

#include <benchmark/benchmark.h>

#include <algorithm>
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

// Times run() over the benchmark's iterations and reports time_per_item
// (for count items) and peak_heap_MiB (the highest peak of one run).
template <class Run>
void measurePerItem(benchmark::State& state, std::size_t count, Run const& run)
{
    std::size_t peak = 0;
    for (auto _ : state) {
        HeapPeakScope const heap;
        run();
        peak = std::max(peak, heap.bytesAboveStart());
    }
    state.counters["time_per_item"] = benchmark::Counter(
        static_cast<double>(count), benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
    state.counters["peak_heap_MiB"] = static_cast<double>(peak) / (1024.0 * 1024.0);
}

// The set sizes every benchmark runs at.
inline void setSizes(benchmark::internal::Benchmark* benchmark)
{
    benchmark->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);
}

} // namespace vorda::bench
