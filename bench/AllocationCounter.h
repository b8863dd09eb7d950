// Counts every heap allocation of the program, through every form of operator new, for the benchmarks'
// allocations-per-frame figures. Linked into each benchmark program.
#pragma once

// Allocations since the program started.
long long allocationCount();
// While on, every allocation also passes through allocatedWhileMeasuring(), a place for a debugger's breakpoint.
void measureAllocations(bool on);
