/*
 * Counts heap allocations by replacing the global operators new and delete, and can record the
 * call stacks behind them. Stacks are taken only while measuring is on and a trace frame is open;
 * they gather in a pending buffer until the frame is either dropped or kept. Keeping a frame
 * merges its stacks into a table of distinct sites, which printing turns into names, writes out
 * and empties. The counters are atomic, but the trace buffers are plain globals without a lock, so
 * tracing relies on one thread allocating while a frame is open.
 */
#include "bench/AllocationHooks.h"

#include <execinfo.h>
#include <link.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <map>
#include <new>
#include <string>
#include <vector>

namespace {
// Grows with each call of the replaced operators, measured or not; `measuring` decides only
// whether the probe and the trace see the allocation.
std::atomic<long long> allocations{0};
std::atomic<bool> measuring{false};

// The trace's buffers are fixed: the hook runs inside operator new and must not allocate.
constexpr int kDepth = 40;
// The frames of the hook itself (count, grab, operator new) are left off the top of each stack.
constexpr int kHookFrames = 3;
// A frame of 300 traced allocations keeps the first 256 stacks and adds 44 to pendingLost.
constexpr int kPendingCapacity = 256;
constexpr int kSiteCapacity = 512;

struct Stack {
    void* frames[kDepth];
    int depth;
};
struct Site {
    const char* label;
    Stack stack;
    long long count;
};

bool traceOn = false;
bool collecting = false;
// Should backtrace itself reach operator new, this flag keeps record from entering itself again;
// the nested allocation is still counted.
thread_local bool inHook = false;
Stack pending[kPendingCapacity];
int pendingCount = 0;
long long pendingLost = 0; // this frame's allocations past the buffer
long long keptLost = 0;    // those of the kept frames
Site sites[kSiteCapacity];
int siteCount = 0;
long long sitesLost = 0;

// The empty asm counts as a side effect, so calls to this otherwise empty function are not
// optimized away, and a breakpoint here stops at each measured allocation.
[[gnu::noinline]] void allocatedWhileMeasuring() { asm volatile(""); }

void record() {
    if (inHook) return;
    inHook = true;
    if (pendingCount < kPendingCapacity) {
        Stack& s = pending[pendingCount++];
        s.depth = backtrace(s.frames, kDepth);
    } else {
        ++pendingLost;
    }
    inHook = false;
}

void count() {
    // Relaxed order is enough: the total stands alone and publishes no other data.
    allocations.fetch_add(1, std::memory_order_relaxed);
    if (measuring.load(std::memory_order_relaxed)) {
        allocatedWhileMeasuring();
        if (collecting) record();
    }
}

bool sameStack(const Stack& a, const Stack& b) {
    // Only the first `depth` entries are filled, so the depths must match before the memory is
    // compared.
    return a.depth == b.depth && std::memcmp(a.frames, b.frames, sizeof(void*) * static_cast<size_t>(a.depth)) == 0;
}

// The program's own file, which the loader lists without a name; addr2line runs as another process, so
// /proc/self/exe would name addr2line.
std::string programPath() {
    char path[4096];
    // readlink writes no terminating zero, so the returned length ends the string. On failure the
    // name is empty, and symbolize leaves that address out.
    const ssize_t n = readlink("/proc/self/exe", path, sizeof path - 1);
    return n > 0 ? std::string(path, static_cast<size_t>(n)) : std::string();
}

// Where a return address lies: its object's file and the address as that file numbers it (less the load bias).
struct Located {
    std::string file;
    uintptr_t offset = 0;
};
// The callback captures nothing, so the address goes in and the result comes out through `q`. With
// a load bias of 0x7f0000000000, the address 0x7f0000001234 gives offset 0x1234. An address in no
// loaded segment leaves `file` empty.
Located locate(void* address) {
    struct Query {
        uintptr_t address;
        Located found;
    } q{reinterpret_cast<uintptr_t>(address), {}};
    dl_iterate_phdr(
        [](dl_phdr_info* info, size_t, void* data) {
            auto* q = static_cast<Query*>(data);
            for (int i = 0; i < info->dlpi_phnum; ++i) {
                const ElfW(Phdr)& ph = info->dlpi_phdr[i];
                if (ph.p_type != PT_LOAD) continue;
                const uintptr_t start = info->dlpi_addr + ph.p_vaddr;
                if (q->address < start || q->address >= start + ph.p_memsz) continue;
                q->found.file = info->dlpi_name && info->dlpi_name[0] ? info->dlpi_name : programPath();
                q->found.offset = q->address - info->dlpi_addr;
                // A nonzero result ends the walk over the loaded objects.
                return 1;
            }
            return 0;
        },
        &q);
    return q.found;
}

// "function at file:line" for each address, inlined callers included, one addr2line run per object file.
std::map<void*, std::string> symbolize(const std::vector<void*>& addresses) {
    std::map<std::string, std::vector<std::pair<void*, uintptr_t>>> byFile;
    std::vector<void*> unique = addresses;
    std::sort(unique.begin(), unique.end());
    unique.erase(std::unique(unique.begin(), unique.end()), unique.end());
    for (void* a : unique) {
        // A return address points past its call; one byte back lies inside it.
        Located where = locate(static_cast<char*>(a) - 1);
        // Filed under the unshifted address, the one printAllocationTrace looks up later.
        if (!where.file.empty()) byFile[where.file].push_back({a, where.offset});
    }
    std::map<void*, std::string> names;
    for (const auto& [file, list] : byFile) {
        std::string command = "addr2line -a -f -C -i -e '" + file + "'";
        char hex[32];
        for (const auto& [a, offset] : list) {
            std::snprintf(hex, sizeof hex, " 0x%lx", static_cast<unsigned long>(offset));
            command += hex;
        }
        std::FILE* pipe = popen(command.c_str(), "r");
        if (!pipe) continue;
        char line[4096];
        size_t index = 0;
        bool first = true, function = true;
        std::string* current = nullptr;
        // For each address, addr2line prints a line starting with 0x, then pairs of lines:
        // function, then file and line. Inlined callers add further pairs. Answers come in the
        // order of the arguments, so counting the 0x lines gives the index into `list`.
        while (std::fgets(line, sizeof line, pipe)) {
            line[std::strcspn(line, "\n")] = 0;
            if (std::strncmp(line, "0x", 2) == 0) {
                if (!first) ++index;
                first = false;
                current = index < list.size() ? &names[list[index].first] : nullptr;
                function = true;
                continue;
            }
            if (!current) continue;
            if (function) {
                if (!current->empty()) *current += "\n        (inlined into) ";
                *current += line;
            } else {
                const char* base = std::strrchr(line, '/');
                *current += std::string("  ") + (base ? base + 1 : line);
            }
            function = !function;
        }
        pclose(pipe);
    }
    return names;
}

// Kept out of line so the compiler does not pair the replaced operators with malloc and free itself.
[[gnu::noinline]] void* grab(std::size_t n) noexcept {
    count();
    // malloc(0) may return null, which orThrow would take for a failure, so an empty request asks
    // for one byte.
    return std::malloc(n ? n : 1);
}
[[gnu::noinline]] void* grabAligned(std::size_t n, std::align_val_t a) noexcept {
    count();
    // A request of 20 bytes at alignment 16 becomes (20 + 15) / 16 * 16 = 32; a request of 0
    // becomes 16.
    auto al = static_cast<std::size_t>(a);
    // aligned_alloc wants a size that is a nonzero multiple of the alignment.
    return std::aligned_alloc(al, n ? (n + al - 1) / al * al : al);
}
// Memory from malloc and from aligned_alloc both goes back through free, so one function serves
// all the delete forms.
[[gnu::noinline]] void release(void* p) noexcept { std::free(p); }

void* orThrow(void* p) {
    if (!p) throw std::bad_alloc();
    return p;
}
} // namespace

long long allocationCount() { return allocations.load(); }
void measureAllocations(bool on) { measuring.store(on); }

bool allocationTraceEnabled() {
    // Read once, on the first call; changing the variable later has no effect.
    static const bool enabled = [] {
        const char* v = std::getenv("QEL_ALLOC_TRACE");
        if (!v || std::strcmp(v, "1") != 0) return false;
        // The first backtrace loads the unwinder, which allocates: done here, before any frame is traced.
        void* warm[4];
        backtrace(warm, 4);
        return true;
    }();
    return enabled;
}

// Opens a frame and discards stacks still pending from one that was neither kept nor dropped.
void traceFrameBegin() {
    traceOn = allocationTraceEnabled();
    pendingCount = 0;
    pendingLost = 0;
    collecting = traceOn;
}

void traceFrameDrop() {
    collecting = false;
    pendingCount = 0;
    pendingLost = 0;
}

// Sites store the label's pointer and match by it, not by its text: pass the same pointer for the
// same label, and keep the string alive until the trace is printed.
void traceFrameKeep(const char* label) {
    collecting = false;
    for (int p = 0; p < pendingCount; ++p) {
        Stack& s = pending[p];
        // A stack of depth 12 loses its top 3 frames and keeps 9; one of depth 2 becomes empty
        // rather than negative. Trimming here leaves less work for the hook.
        const int skip = std::min(kHookFrames, s.depth);
        std::memmove(s.frames, s.frames + skip, sizeof(void*) * static_cast<size_t>(s.depth - skip));
        s.depth -= skip;
        Site* site = nullptr;
        for (int i = 0; i < siteCount && !site; ++i)
            if (sites[i].label == label && sameStack(sites[i].stack, s)) site = &sites[i];
        // Once the table is full, new stacks go to sitesLost, while those already in it are still
        // counted.
        if (!site && siteCount < kSiteCapacity) {
            site = &sites[siteCount++];
            *site = Site{label, s, 0};
        }
        if (site) ++site->count;
        else ++sitesLost;
    }
    keptLost += pendingLost;
    pendingCount = 0;
    pendingLost = 0;
}

void printAllocationTrace(std::FILE* out) {
    if (!traceOn) return;
    // The vectors, strings and map below allocate too; with measuring off, they reach neither the
    // probe nor the trace. The previous setting comes back at the end.
    const bool wasMeasuring = measuring.exchange(false);
    std::vector<Site*> order;
    std::vector<void*> addresses;
    for (int i = 0; i < siteCount; ++i) {
        order.push_back(&sites[i]);
        for (int f = 0; f < sites[i].stack.depth; ++f) addresses.push_back(sites[i].stack.frames[f]);
    }
    std::sort(order.begin(), order.end(), [](const Site* a, const Site* b) {
        // Groups the sites by label, with the largest count first in each group.
        const int byLabel = std::strcmp(a->label, b->label);
        return byLabel != 0 ? byLabel < 0 : a->count > b->count;
    });
    const std::map<void*, std::string> names = symbolize(addresses);
    std::fprintf(out, "Allocation trace: %d call stacks in kept frames\n", siteCount);
    for (const Site* site : order) {
        std::fprintf(out, "\n[%s] %lld allocation(s) from:\n", site->label, site->count);
        for (int f = 0; f < site->stack.depth; ++f) {
            auto name = names.find(site->stack.frames[f]);
            const char* text = name != names.end() ? name->second.c_str() : "??";
            // Below the bench's own frame lie the benchmark library and the C runtime.
            if (std::strncmp(text, "benchmark::", 11) == 0) break;
            std::fprintf(out, "    #%-2d %s\n", f, text);
        }
    }
    if (keptLost || sitesLost)
        std::fprintf(out, "\n(%lld allocations past the frame buffer, %lld past the table: not shown)\n",
                     keptLost, sitesLost);
    // Empties the table, so a later print reports only frames kept after this one.
    siteCount = 0;
    keptLost = sitesLost = 0;
    measuring.store(wasMeasuring);
}

// The throwing forms turn null into bad_alloc, while the nothrow forms return it. orThrow runs
// after grab has returned, so it adds no frame to the recorded stack.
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
// The size and alignment arguments go unused, as free needs only the pointer.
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
