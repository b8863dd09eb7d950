// Counts every heap allocation of the program, through every form of operator new, for the benchmarks'
// allocations-per-frame figures. Linked into each benchmark program and the unit tests (through AllocationHooks.h).
#pragma once

#include "bench/AllocationHooks.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <ctime>

// A frame's share of the 60 Hz budget.
inline constexpr double kFrameBudgetMs = 1000.0 / 60.0;

// This thread's CPU time in milliseconds: a frame's cost without the time the machine gave to other programs.
inline double threadCpuMs() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_nsec) * 1e-6;
}

// Runs `frame` once per benchmark iteration with allocations measured, and reports them as "allocs_per_frame"; the
// slowest frame (in CPU time) as "busiest_ms" and as "budget_ratio", its share of the 16.7 ms a frame may take.
template <class Frame>
void measuredFrames(benchmark::State& state, Frame&& frame) {
    long long frames = 0;
    double busiest = 0;
    long long before = allocationCount();
    measureAllocations(true);
    for (auto _ : state) {
        const double start = threadCpuMs();
        traceFrameBegin();
        frame();
        traceFrameKeep("frame");
        busiest = std::max(busiest, threadCpuMs() - start);
        ++frames;
    }
    measureAllocations(false);
    long long allocs = allocationCount() - before;
    state.counters["allocs_per_frame"] = frames ? static_cast<double>(allocs) / static_cast<double>(frames) : 0;
    state.counters["busiest_ms"] = busiest;
    state.counters["budget_ratio"] = busiest / kFrameBudgetMs;
    printAllocationTrace(stderr);
}
