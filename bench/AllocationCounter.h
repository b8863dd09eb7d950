// Counts every heap allocation of the program, through every form of operator new, for the benchmarks'
// allocations-per-frame figures. Linked into each benchmark program.
#pragma once

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>

// Allocations since the program started.
long long allocationCount();
// While on, every allocation also passes through allocatedWhileMeasuring(), a place for a debugger's breakpoint.
void measureAllocations(bool on);

// A frame's share of the 60 Hz budget.
inline constexpr double kFrameBudgetMs = 1000.0 / 60.0;

// Runs `frame` once per benchmark iteration with allocations measured, and reports them as "allocs_per_frame"; the
// slowest frame as "busiest_ms" and as "budget_ratio", its share of the 16.7 ms a frame may take.
template <class Frame>
void measuredFrames(benchmark::State& state, Frame&& frame) {
    long long frames = 0;
    double busiest = 0;
    long long before = allocationCount();
    measureAllocations(true);
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        frame();
        busiest = std::max(busiest, std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
        ++frames;
    }
    measureAllocations(false);
    long long allocs = allocationCount() - before;
    state.counters["allocs_per_frame"] = frames ? static_cast<double>(allocs) / static_cast<double>(frames) : 0;
    state.counters["busiest_ms"] = busiest;
    state.counters["budget_ratio"] = busiest / kFrameBudgetMs;
}
