// Counts every heap allocation of the program, through every form of operator new, for the benchmarks'
// allocations-per-frame figures. Linked into each benchmark program.
#pragma once

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <ctime>

// Allocations since the program started.
long long allocationCount();
// While on, every allocation also passes through allocatedWhileMeasuring(), a place for a debugger's breakpoint.
void measureAllocations(bool on);

// With QEL_ALLOC_TRACE=1 in the environment, a bench can learn where its frames allocate: between
// traceFrameBegin() and traceFrameKeep() or traceFrameDrop(), each allocation records its backtrace into fixed
// buffers (the hook itself allocates nothing). Kept frames join a table keyed by label and call stack, which
// printAllocationTrace() symbolizes (through addr2line) and prints. Without the variable these calls do nothing.
bool allocationTraceEnabled();
void traceFrameBegin();
// `label` must outlive the trace (a literal, or the key of a map that stays).
void traceFrameKeep(const char* label);
void traceFrameDrop();
void printAllocationTrace(std::FILE* out);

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
