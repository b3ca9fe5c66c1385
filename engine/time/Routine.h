#pragma once
#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <string>
#include <utility>

#include "engine/time/Time.h"

namespace engine {

class Behaviour;

// What a suspended routine waits for.
struct RoutineWait {
    enum class Kind { Frame, ScaledSeconds, RealSeconds, EndOfFrame, Until };
    Kind kind = Kind::Frame;
    int phase = 0;            // frame phase in which an end-of-frame wait suspended (see RoutineScheduler)
    double target = 0;        // clock value to reach, for the timed kinds
    long frame = 0;           // frame in which the routine suspended
    std::function<bool()> predicate;
};

// A resumable routine owned by a behaviour (C++20 coroutine). Write it as a member function
// returning Routine that uses co_await Wait(s), WaitRealtime(s), NextFrame(), EndOfFrame(),
// WaitUntil(pred) or co_await on another Routine (runs it to completion inside this one).
class Routine {
public:
    struct promise_type;
    using Handle = std::coroutine_handle<promise_type>;

    struct FinalAwaiter {
        bool await_ready() noexcept { return false; }
        std::coroutine_handle<> await_suspend(Handle h) noexcept;
        void await_resume() noexcept {}
    };

    struct promise_type {
        std::coroutine_handle<> continuation;
        std::exception_ptr exception;
        Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        FinalAwaiter final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { exception = std::current_exception(); }
    };

    Routine() = default;
    explicit Routine(Handle h) : handle_(h) {}
    Routine(Routine&& o) noexcept : handle_(std::exchange(o.handle_, {})) {}
    Routine& operator=(Routine&& o) noexcept {
        if (this != &o) {
            Destroy();
            handle_ = std::exchange(o.handle_, {});
        }
        return *this;
    }
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine() { Destroy(); }

    bool Valid() const { return bool(handle_); }
    bool Done() const { return !handle_ || handle_.done(); }
    Handle GetHandle() const { return handle_; }

    // Awaiting a routine runs it as a nested step of the awaiting one.
    bool await_ready() const { return Done(); }
    std::coroutine_handle<> await_suspend(std::coroutine_handle<> parent);
    void await_resume() const;

private:
    void Destroy() {
        if (handle_) handle_.destroy();
        handle_ = {};
    }
    Handle handle_;
};

// Awaitables. Each records in the running routine what it waits for.
struct WaitAwaiter {
    RoutineWait::Kind kind = RoutineWait::Kind::Frame;
    double seconds = 0;  // for the timed kinds
    bool await_ready() const { return false; }
    void await_suspend(std::coroutine_handle<> h);
    void await_resume() const {}

private:
    void SuspendTimed(std::coroutine_handle<> h) const;
};

// The condition wait: the only one that carries a function.
struct UntilAwaiter {
    std::function<bool()> predicate;
    bool await_ready() const { return false; }
    void await_suspend(std::coroutine_handle<> h) const;
    void await_resume() const {}
};

// Waits this many seconds of scaled game time (stops while the time scale is 0).
inline WaitAwaiter Wait(double seconds) { return {RoutineWait::Kind::ScaledSeconds, seconds}; }
// Waits this many seconds of real (unscaled) time.
inline WaitAwaiter WaitRealtime(double seconds) { return {RoutineWait::Kind::RealSeconds, seconds}; }
// Resumes in the routine step of the next frame.
inline WaitAwaiter NextFrame() { return {RoutineWait::Kind::Frame, 0}; }
// Resumes at the end of the current frame, after drawing.
inline WaitAwaiter EndOfFrame() { return {RoutineWait::Kind::EndOfFrame, 0}; }
// Resumes in the first routine step (from the next frame on) where the predicate holds. A named
// awaiter may be awaited more than once. With GCC 12, build the awaiter in a named variable
// (`auto until = WaitUntil([...] {...}); co_await until;`): a capturing lambda written inside the
// co_await expression itself is never destroyed, so whatever it captures is kept for ever.
inline UntilAwaiter WaitUntil(std::function<bool()> predicate) { return {std::move(predicate)}; }

// A running routine as the scheduler sees it.
struct RoutineRecord {
    // Read by every frame's step first, the name last (only for messages and lookups).
    Routine routine;
    std::coroutine_handle<> leaf;  // innermost suspended coroutine
    bool stopped = false;
    int running = 0;  // >0 while one of its steps is executing
    RoutineWait wait;
    std::string name;

    // The record whose step is executing now; awaitables write their wait into it.
    static RoutineRecord*& Current() { return current_; }

private:
    static inline RoutineRecord* current_ = nullptr;
};

// A handle to one started routine, to stop that copy only.
class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(std::weak_ptr<RoutineRecord> r) : record_(std::move(r)) {}
    bool IsRunning() const {
        auto r = record_.lock();
        return r && !r->stopped && !r->routine.Done();
    }
    std::shared_ptr<RoutineRecord> Lock() const { return record_.lock(); }

private:
    std::weak_ptr<RoutineRecord> record_;
};

// The frame wait, which nearly every routine loop uses, is written here; the others out of line.
inline void WaitAwaiter::await_suspend(std::coroutine_handle<> h) {
    RoutineRecord* r = RoutineRecord::Current();
    if (r && kind == RoutineWait::Kind::Frame && r->wait.kind != RoutineWait::Kind::Until) {
        r->leaf = h;
        r->wait.kind = RoutineWait::Kind::Frame;
        r->wait.frame = Time::FrameCount();
        return;
    }
    SuspendTimed(h);
}

}  // namespace engine
