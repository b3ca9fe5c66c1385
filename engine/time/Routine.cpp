/*
 * Connects coroutine suspension to the routine records. A wait writes the suspended handle and its
 * resume condition into RoutineRecord::Current(). Awaiting another Routine makes that one the leaf
 * and runs it, and its end passes control back to the parent.
 */
#include "engine/time/Routine.h"

#include "engine/core/Log.h"
#include "engine/time/RoutineScheduler.h"
#include "engine/time/Time.h"

namespace engine {

std::coroutine_handle<> Routine::FinalAwaiter::await_suspend(Handle h) noexcept {
    // Returning the parent's handle resumes it within the same step. Without a parent, the no-op
    // handle returns control to whoever resumed this routine.
    if (auto c = h.promise().continuation) return c;
    return std::noop_coroutine();
}

std::coroutine_handle<> Routine::await_suspend(std::coroutine_handle<> parent) {
    handle_.promise().continuation = parent;
    if (auto* r = RoutineRecord::Current()) r->leaf = handle_;
    return handle_;
}

void Routine::await_resume() const {
    // An exception stored by the nested routine surfaces at the parent's co_await.
    if (handle_ && handle_.promise().exception) std::rethrow_exception(handle_.promise().exception);
}

namespace {
// The record of the routine suspending now, with its wait written; null (logged) outside one.
RoutineRecord* Suspending(std::coroutine_handle<> h, RoutineWait::Kind kind) {
    RoutineRecord* r = RoutineRecord::Current();
    if (!r) {
        Log::Error("A routine waited outside of the routine scheduler; it will not resume");
        return nullptr;
    }
    r->leaf = h;
    // Frees what the old predicate captured; the inline frame wait takes this slower path after an
    // Until wait for that reason.
    if (r->wait.kind == RoutineWait::Kind::Until && kind != RoutineWait::Kind::Until) r->wait.predicate = nullptr;
    r->wait.kind = kind;
    r->wait.frame = Time::FrameCount();
    r->wait.phase = RoutineScheduler::CurrentPhase();
    return r;
}
}  // namespace

void WaitAwaiter::SuspendTimed(std::coroutine_handle<> h) const {
    RoutineRecord* r = Suspending(h, kind);
    if (!r) return;
    switch (kind) {
        // With Now() at 12.0, a wait of 1.5 seconds gives a target of 13.5 on the scaled clock.
        case RoutineWait::Kind::ScaledSeconds: r->wait.target = Time::Now() + seconds; break;
        case RoutineWait::Kind::RealSeconds: r->wait.target = Time::UnscaledNow() + seconds; break;
        case RoutineWait::Kind::EndOfFrame: RoutineScheduler::NoteEndOfFrameWait(); break;
        default: break;
    }
}

void UntilAwaiter::await_suspend(std::coroutine_handle<> h) const {
    // Copied: a named awaiter may be awaited again.
    if (RoutineRecord* r = Suspending(h, RoutineWait::Kind::Until)) r->wait.predicate = predicate;
}

}  // namespace engine
