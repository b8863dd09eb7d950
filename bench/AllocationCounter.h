// Counts every heap allocation of the program, through every form of operator new, for the benchmarks'
// allocations-per-frame figures. Linked into each benchmark program.
#pragma once

#include <benchmark/benchmark.h>

// Allocations since the program started.
long long allocationCount();
// While on, every allocation also passes through allocatedWhileMeasuring(), a place for a debugger's breakpoint.
void measureAllocations(bool on);

// Runs `frame` once per benchmark iteration with allocations measured, and reports them as "allocs_per_frame".
template <class Frame>
void measuredFrames(benchmark::State& state, Frame&& frame) {
    long long frames = 0;
    long long before = allocationCount();
    measureAllocations(true);
    for (auto _ : state) {
        frame();
        ++frames;
    }
    measureAllocations(false);
    long long allocs = allocationCount() - before;
    state.counters["allocs_per_frame"] = frames ? static_cast<double>(allocs) / static_cast<double>(frames) : 0;
}
