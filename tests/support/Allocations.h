// The heap allocations a piece of code makes, through the counter linked into the test program.
#pragma once

#include "bench/AllocationHooks.h"

template <class F>
long long allocationsDuring(F&& f) {
    const long long before = allocationCount();
    f();
    return allocationCount() - before;
}
