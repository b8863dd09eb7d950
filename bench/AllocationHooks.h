// The allocation counter's calls without the benchmark library, for the unit tests, which link the same counter.
#pragma once

#include <cstdio>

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
