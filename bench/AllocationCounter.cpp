#include "bench/AllocationCounter.h"

#include <atomic>
#include <cstdlib>
#include <new>

namespace {
std::atomic<long long> allocations{0};
std::atomic<bool> measuring{false};

[[gnu::noinline]] void allocatedWhileMeasuring() { asm volatile(""); }

void count() {
    allocations.fetch_add(1, std::memory_order_relaxed);
    if (measuring.load(std::memory_order_relaxed)) allocatedWhileMeasuring();
}

// Kept out of line so the compiler does not pair the replaced operators with malloc and free itself.
[[gnu::noinline]] void* grab(std::size_t n) noexcept {
    count();
    return std::malloc(n ? n : 1);
}
[[gnu::noinline]] void* grabAligned(std::size_t n, std::align_val_t a) noexcept {
    count();
    auto al = static_cast<std::size_t>(a);
    // aligned_alloc wants a size that is a nonzero multiple of the alignment.
    return std::aligned_alloc(al, n ? (n + al - 1) / al * al : al);
}
[[gnu::noinline]] void release(void* p) noexcept { std::free(p); }

void* orThrow(void* p) {
    if (!p) throw std::bad_alloc();
    return p;
}
} // namespace

long long allocationCount() { return allocations.load(); }
void measureAllocations(bool on) { measuring.store(on); }

void* operator new(std::size_t n) { return orThrow(grab(n)); }
void* operator new[](std::size_t n) { return orThrow(grab(n)); }
void* operator new(std::size_t n, const std::nothrow_t&) noexcept { return grab(n); }
void* operator new[](std::size_t n, const std::nothrow_t&) noexcept { return grab(n); }
void* operator new(std::size_t n, std::align_val_t a) { return orThrow(grabAligned(n, a)); }
void* operator new[](std::size_t n, std::align_val_t a) { return orThrow(grabAligned(n, a)); }
void* operator new(std::size_t n, std::align_val_t a, const std::nothrow_t&) noexcept { return grabAligned(n, a); }
void* operator new[](std::size_t n, std::align_val_t a, const std::nothrow_t&) noexcept { return grabAligned(n, a); }

void operator delete(void* p) noexcept { release(p); }
void operator delete[](void* p) noexcept { release(p); }
void operator delete(void* p, std::size_t) noexcept { release(p); }
void operator delete[](void* p, std::size_t) noexcept { release(p); }
void operator delete(void* p, const std::nothrow_t&) noexcept { release(p); }
void operator delete[](void* p, const std::nothrow_t&) noexcept { release(p); }
void operator delete(void* p, std::align_val_t) noexcept { release(p); }
void operator delete[](void* p, std::align_val_t) noexcept { release(p); }
void operator delete(void* p, std::size_t, std::align_val_t) noexcept { release(p); }
void operator delete[](void* p, std::size_t, std::align_val_t) noexcept { release(p); }
void operator delete(void* p, std::align_val_t, const std::nothrow_t&) noexcept { release(p); }
void operator delete[](void* p, std::align_val_t, const std::nothrow_t&) noexcept { release(p); }
