#include "engine/core/Routine.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"

#include <array>
#include <exception>
#include <new>
#include <vector>

namespace {
// Size classes of 64 bytes up to 2 KiB; larger frames go to the heap.
constexpr std::size_t kClass = 64;
constexpr std::size_t kClasses = 32;

// Set once the free lists are gone at exit; frames that end after that go straight back to the heap.
bool listsClosed = false;

struct FreeLists {
    std::array<std::vector<void*>, kClasses> byClass;
    // The pooled frames are freed with the lists, so that nothing reads as leaked at exit.
    ~FreeLists() {
        for (auto& list : byClass)
            for (void* p : list) ::operator delete(p);
        listsClosed = true;
    }
};

std::array<std::vector<void*>, kClasses>& freeLists() {
    static FreeLists lists;
    return lists.byClass;
}
} // namespace

void* Routine::promise_type::operator new(std::size_t size) {
    std::size_t cls = (size + kClass - 1) / kClass;
    if (cls == 0 || cls > kClasses || listsClosed) return ::operator new(size);
    auto& fl = freeLists()[cls - 1];
    if (!fl.empty()) {
        void* p = fl.back();
        fl.pop_back();
        return p;
    }
    fl.reserve(16);
    return ::operator new(cls * kClass);
}

void Routine::promise_type::operator delete(void* p, std::size_t size) noexcept {
    std::size_t cls = (size + kClass - 1) / kClass;
    if (cls == 0 || cls > kClasses || listsClosed) {
        ::operator delete(p);
        return;
    }
    auto& fl = freeLists()[cls - 1];
    if (fl.size() == fl.capacity()) {
        // Growing the free list must not throw from a noexcept delete.
        try {
            fl.reserve(fl.capacity() * 2 + 16);
        } catch (...) {
            ::operator delete(p);
            return;
        }
    }
    fl.push_back(p);
}

void Routine::promise_type::unhandled_exception() {
    try {
        std::rethrow_exception(std::current_exception());
    } catch (const std::exception& e) {
        Log::error(std::string("Routine failed: ") + e.what());
    } catch (...) {
        Log::error("Routine failed");
    }
}

routine_detail::WaitAwaiter nextFrame() {
    RoutineWait w;
    w.kind = RoutineWait::Kind::NextFrame;
    w.afterFrame = Time::frameCount();
    return {std::move(w)};
}

routine_detail::WaitAwaiter seconds(float s) {
    RoutineWait w;
    w.kind = RoutineWait::Kind::GameSeconds;
    w.afterFrame = Time::frameCount();
    w.resumeAt = Time::timePrecise() + s;
    return {std::move(w)};
}

routine_detail::WaitAwaiter realSeconds(float s) {
    RoutineWait w;
    w.kind = RoutineWait::Kind::RealSeconds;
    w.afterFrame = Time::frameCount();
    w.resumeAt = Time::realtimePrecise() + s;
    return {std::move(w)};
}

routine_detail::WaitAwaiter until(std::function<bool()> condition) {
    RoutineWait w;
    w.kind = RoutineWait::Kind::Until;
    w.until = std::move(condition);
    return {std::move(w)};
}
