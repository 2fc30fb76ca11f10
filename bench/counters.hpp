#pragma once
// What every benchmark reports beside its time: time per item, allocations per
// item, and the peak heap one measured run needs above what was allocated
// when it started.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <limits>
#include <string_view>
#include <type_traits>

namespace vorda::bench {

// Counted by the replacement allocation functions of heap_counter.cpp, for the
// whole program: heap bytes allocated now and the highest figure since the
// last resetHeapPeak(); calls of malloc and its kin (operator new's included)
// and of operator new alone.
std::size_t heapInUse();
std::size_t heapPeak();
void resetHeapPeak();
std::uint64_t mallocCalls();
std::uint64_t operatorNewCalls();

// What the heap did from construction on.
class HeapScope {
public:
    HeapScope() : inUseAtStart_(heapInUse()), newCallsAtStart_(operatorNewCalls()), mallocCallsAtStart_(mallocCalls())
    {
        resetHeapPeak();
    }
    std::size_t peakAboveStart() const { return heapPeak() - inUseAtStart_; }
    std::uint64_t newCallsSinceStart() const { return operatorNewCalls() - newCallsAtStart_; }
    std::uint64_t mallocCallsSinceStart() const { return mallocCalls() - mallocCallsAtStart_; }

private:
    std::size_t inUseAtStart_;
    std::uint64_t newCallsAtStart_;
    std::uint64_t mallocCallsAtStart_;
};

// For measurePerItem: nothing to prepare before a run.
struct NoPreparation {
    void operator()() const {}
};

// Times run() over the benchmark's iterations, each after prepare() (untimed
// and outside the heap figures), and reports for count items:
//   time_per_item           the time of one run per item
//   allocations_per_item    operator new calls of one run per item
//   malloc_calls_per_item   calls of malloc and its kin, operator new's included
//   peak_heap_MiB           the highest peak of one run
// The allocation figures are the fewest of any run, so that work done once
// (caches filled by the first run) is left out.
template <class Prepare, class Run>
void measurePerItem(benchmark::State& state, std::size_t count, Prepare const& prepare, Run const& run)
{
    std::size_t peak = 0;
    std::uint64_t newCallsOfRun = std::numeric_limits<std::uint64_t>::max();
    std::uint64_t mallocCallsOfRun = std::numeric_limits<std::uint64_t>::max();
    for (auto _ : state) {
        if constexpr (!std::is_same_v<Prepare, NoPreparation>) {
            state.PauseTiming();
            prepare();
            state.ResumeTiming();
        }
        HeapScope const heap;
        run();
        peak = std::max(peak, heap.peakAboveStart());
        newCallsOfRun = std::min(newCallsOfRun, heap.newCallsSinceStart());
        mallocCallsOfRun = std::min(mallocCallsOfRun, heap.mallocCallsSinceStart());
    }
    auto const perItem = [count](std::uint64_t calls) {
        return static_cast<double>(calls) / static_cast<double>(count);
    };
    state.counters["time_per_item"] = benchmark::Counter(
        static_cast<double>(count), benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
    state.counters["allocations_per_item"] = perItem(newCallsOfRun);
    state.counters["malloc_calls_per_item"] = perItem(mallocCallsOfRun);
    state.counters["peak_heap_MiB"] = static_cast<double>(peak) / (1024.0 * 1024.0);
}

template <class Run>
void measurePerItem(benchmark::State& state, std::size_t count, Run const& run)
{
    measurePerItem(state, count, NoPreparation(), run);
}

// The set sizes every benchmark runs at.
inline void setSizes(benchmark::internal::Benchmark* benchmark)
{
    benchmark->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);
}

// The same, and 1,000,000 items too when the environment holds
// VORDA_BENCH_LARGE=1: that size takes many GB of memory and minutes.
inline void setSizesAndLargeOnRequest(benchmark::internal::Benchmark* benchmark)
{
    setSizes(benchmark);
    char const* const large = std::getenv("VORDA_BENCH_LARGE");
    if (large && std::string_view(large) == "1")
        benchmark->Arg(1000000);
}

} // namespace vorda::bench
