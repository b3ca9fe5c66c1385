#include "engine/time/Routine.h"

#include "engine/core/Log.h"
#include "engine/time/RoutineScheduler.h"
#include "engine/time/Time.h"

namespace engine {

RoutineRecord*& RoutineRecord::Current() {
    static RoutineRecord* current = nullptr;
    return current;
}

std::coroutine_handle<> Routine::FinalAwaiter::await_suspend(Handle h) noexcept {
    if (auto c = h.promise().continuation) return c;
    return std::noop_coroutine();
}

std::coroutine_handle<> Routine::await_suspend(std::coroutine_handle<> parent) {
    handle_.promise().continuation = parent;
    if (auto* r = RoutineRecord::Current()) r->leaf = handle_;
    return handle_;
}

void Routine::await_resume() const {
    if (handle_ && handle_.promise().exception) std::rethrow_exception(handle_.promise().exception);
}

void WaitAwaiter::await_suspend(std::coroutine_handle<> h) {
    RoutineRecord* r = RoutineRecord::Current();
    if (!r) {
        Log::Error("A routine waited outside of the routine scheduler; it will not resume");
        return;
    }
    r->leaf = h;
    r->wait = wait;
    r->wait.frame = Time::FrameCount();
    r->wait.phase = RoutineScheduler::CurrentPhase();
    switch (wait.kind) {
        case RoutineWait::Kind::ScaledSeconds: r->wait.target = Time::Now() + wait.target; break;
        case RoutineWait::Kind::RealSeconds: r->wait.target = Time::UnscaledNow() + wait.target; break;
        default: break;
    }
}

namespace {
WaitAwaiter Make(RoutineWait::Kind kind, double seconds = 0) {
    RoutineWait w;
    w.kind = kind;
    w.target = seconds;
    return WaitAwaiter{std::move(w)};
}
}  // namespace

WaitAwaiter Wait(double seconds) { return Make(RoutineWait::Kind::ScaledSeconds, seconds); }
WaitAwaiter WaitRealtime(double seconds) { return Make(RoutineWait::Kind::RealSeconds, seconds); }
WaitAwaiter NextFrame() { return Make(RoutineWait::Kind::Frame); }
WaitAwaiter EndOfFrame() { return Make(RoutineWait::Kind::EndOfFrame); }
WaitAwaiter WaitUntil(std::function<bool()> predicate) {
    WaitAwaiter a = Make(RoutineWait::Kind::Until);
    a.wait.predicate = std::move(predicate);
    return a;
}

}  // namespace engine
