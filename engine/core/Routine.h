// Timed routines as C++20 coroutines: `Routine fly() { co_await seconds(2); co_await nextFrame(); }`.
#pragma once

#include <coroutine>
#include <cstddef>
#include <functional>
#include <utility>
#include <vector>

// What a suspended routine is waiting for.
struct RoutineWait {
    enum class Kind { None, NextFrame, GameSeconds, RealSeconds, Until };
    Kind kind = Kind::None;
    double resumeAt = 0;        // game or real time at which it may resume
    long long afterFrame = 0;   // resume in a frame later than this one
    std::function<bool()> until;
};

class Routine {
public:
    struct promise_type {
        RoutineWait wait;
        Routine get_return_object() { return Routine{std::coroutine_handle<promise_type>::from_promise(*this)}; }
        // Suspended until started; startRoutine then runs it to its first wait at once.
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception();
        // Frames come from a free list so restarting routines in steady play does not allocate.
        static void* operator new(std::size_t size);
        static void operator delete(void* p, std::size_t size) noexcept;
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine() = default;
    explicit Routine(Handle h) : handle_(h) {}
    Routine(Routine&& o) noexcept : handle_(std::exchange(o.handle_, {})) {}
    Routine& operator=(Routine&& o) noexcept {
        if (this != &o) {
            destroy();
            handle_ = std::exchange(o.handle_, {});
        }
        return *this;
    }
    ~Routine() { destroy(); }

    bool done() const { return !handle_ || handle_.done(); }
    Handle release() { return std::exchange(handle_, {}); }

private:
    void destroy() {
        if (handle_) handle_.destroy();
        handle_ = {};
    }
    Handle handle_{};
};

namespace routine_detail {
struct WaitAwaiter {
    RoutineWait wait;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) noexcept { h.promise().wait = std::move(wait); }
    void await_resume() const noexcept {}
};
} // namespace routine_detail

// Routines made before play and held together, never run a step, then dropped with the reservation: their frames
// stay in the free lists, so as many routines of the same kinds may later run together without allocating. Kinds
// whose frames share a size class count together, as they are held together.
class RoutineReservation {
public:
    template <class Make>
    void add(int count, Make&& make) {
        for (int i = 0; i < count; ++i) held_.push_back(make());
    }

private:
    std::vector<Routine> held_;
};

// Resume in the next frame.
routine_detail::WaitAwaiter nextFrame();
// Resume at the first frame whose game time is at least `s` seconds later; waits shorter than a frame last one frame.
routine_detail::WaitAwaiter seconds(float s);
// As `seconds`, on unscaled time (keeps running while paused).
routine_detail::WaitAwaiter realSeconds(float s);
// Resume at the first frame in which `condition` holds.
routine_detail::WaitAwaiter until(std::function<bool()> condition);
