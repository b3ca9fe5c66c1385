/*
 * Runs the clock of a tween and turns its time into calls of the virtual Render. Advance or Goto
 * supplies a new time; MoveTo starts the tween once the delay has passed, capturing start values
 * first, and RenderSpan covers the stretch from the old time to the new, firing callbacks and
 * finishing at the end. Steps that stay within one loop take the shorter way through
 * StepInsideLoop. Callbacks can kill, rewind or jump the tween in the middle of a step, so the
 * stepping code remembers serial_ and returns once it has changed.
 */
#include "engine/tween/TweenCore.h"

#include <cmath>
#include <exception>
#include <limits>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/tween/Easing.h"

namespace engine {
namespace {
// More loops than this crossed in one step fire step callbacks for the last ones only.
constexpr int kMaxLoopsPerStep = 1000;
}  // namespace

// The delay counts once, not per loop: delay 1, duration 2 and 3 loops give 7.
double TweenCore::FullDuration() const {
    if (loops < 0) return std::numeric_limits<double>::infinity();
    return double(delay) + double(duration) * double(loops);
}

void TweenCore::SetTarget(const Object* target) {
    target_ = target;
    // The token is shared, so TargetAlive can still read it after the object is gone, without
    // touching target_.
    targetToken_ = target ? target->Token() : nullptr;
}

void TweenCore::Invoke(const Callback& callback) {
    if (!callback) return;
    Callback copy = callback;  // the callback may replace itself on the tween
    Run(copy);
}

void TweenCore::Run(const Callback& callback) {
    try {
        callback();
    } catch (const std::exception& e) {
        Log::Error(std::string("Tween callback failed: ") + e.what());
    } catch (...) {
        Log::Error("Tween callback failed with an unknown error");
    }
}

void TweenCore::RunOwn(Callback& slot) {
    // Moved out for the call rather than copied: the callback may replace itself (or clear
    // itself) on the tween, which the edit count tells; otherwise it goes back in its slot.
    uint32_t edits = callbackEdits;
    Callback running = std::move(slot);
    Run(running);
    if (callbackEdits == edits && !slot) slot = std::move(running);
}

void TweenCore::InvokeWaypoint(int index) {
    if (!extras_ || !extras_->onWaypointChange) return;
    auto fn = extras_->onWaypointChange;
    Invoke([&fn, index] { fn(index); });
}

inline float TweenCore::EaseFraction(float t) const {
    if (ease == Ease::Custom) return extras_ && extras_->customEase ? extras_->customEase(t) : t;
    if (!easeParamsSet) return Easing::Evaluate(ease, t);
    return Easing::Evaluate(ease, t, easeOvershootOrAmplitude, easePeriod);
}

void TweenCore::RenderLoop(int loop, double position, bool callbacks) { ShowLoop(loop, position, callbacks); }

inline void TweenCore::ShowLoop(int loop, double position, bool callbacks) {
    float t = duration > 0 ? float(position / duration) : 1.f;
    t = t < 0 ? 0 : (t > 1 ? 1 : t);
    // Odd loops run backwards, flipped before easing: a quarter of the way into loop 1, t is 0.75.
    // An even number of Yoyo loops therefore ends at t 0.
    if (loopType == LoopType::Yoyo && (loop % 2) == 1) t = 1 - t;
    int increments = loopType == LoopType::Incremental ? loop : 0;
    try {
        Render(EaseFraction(t), increments, callbacks);
    } catch (const std::exception& e) {
        Log::Error(std::string("Tween stopped: setting its value failed: ") + e.what());
        KillSilently();
    }
}

void TweenCore::Advance(float delta) {
    if (killed_ || paused_ || sequenced_ || completed_) return;
    // The manager holds the tween through its step, so no extra hold is taken here.
    double time = time_ + double(delta);
    if (!StepInsideLoop(time)) MoveTo(time, true);
}

// Most steps of a started tween move on inside the loop the last span ended in: no start, no
// loop boundary to cross, no end to reach. This does exactly what MoveTo and RenderSpan do in
// that case, with less on the way; anything else is left to them untouched (false).
bool TweenCore::StepInsideLoop(double time) {
    if (!started_ || time < 0 || !TargetAlive()) return false;
    double total = duration <= 0 ? 0 : (loops < 0 ? std::numeric_limits<double>::infinity() : double(duration) * loops);
    double oldActive = std::min(std::max(0.0, time_ - delay), total);
    double active = std::min(std::max(0.0, time - delay), total);
    if (oldActive != lastActive_ || !(active < total)) return false;
    double progress = active / duration;  // duration > 0 here, as total > 0
    // With duration 0.5 and lastLoop_ 1, active 0.7 gives progress 1.4 and is handled here; active
    // 1.0 gives 2.0, a new loop, and is left to MoveTo.
    if (!(progress >= lastLoop_ && progress < lastLoop_ + 1.0)) return false;  // floor(progress) != lastLoop_
    time_ = time;
    uint64_t serial = ++serial_;
    lastActive_ = active;
    completedLoops_ = lastLoop_;
    ShowLoop(lastLoop_, active - double(lastLoop_) * duration, true);
    if (onUpdate && !SerialChanged(serial) && !killed_) RunOwn(onUpdate);
    return true;
}

bool TweenCore::CaptureNow() {
    if (killed_) return false;
    if (captured_) return true;
    if (!Capture()) return false;
    // Shows the first position without callbacks. started_ stays false, so the delay and OnStart
    // are still to come.
    RenderLoop(0, 0, false);
    return !killed_;
}

bool TweenCore::Capture() {
    if (!TargetAlive()) {
        KillSilently();
        return false;
    }
    bool ok = false;
    try {
        ok = CaptureValues();
    } catch (const std::exception& e) {
        Log::Error(std::string("Tween stopped: reading its start value failed: ") + e.what());
    }
    if (!ok) {
        KillSilently();
        return false;
    }
    captured_ = true;
    lastActive_ = -1;
    if (loops == 0) loops = 1;
    if (loops < -1) loops = -1;
    // Turns the speed into seconds, once, as callers skip Capture when captured_ is set: distance
    // 6 at speed 3 gives duration 2. A sequenced tween is left out because its sequence has
    // already laid out the timeline with duration as seconds.
    if (speedBased && !sequenced_) {
        float speed = duration;
        if (speedDistance_ < 0) {
            Log::Warning("Speed-based mode does not apply to this tween; its value is used as the duration");
        } else if (speed <= 0) {
            Log::Warning("Speed-based tween with a speed of " + std::to_string(speed) + " ends at once");
            duration = 0;
        } else {
            duration = speedDistance_ / speed;
        }
    }
    // An endless tween of no length would never pass the finishing test in RenderSpan, so it
    // becomes a single loop that ends on its first span.
    if (duration <= 0 && loops < 0) loops = 1;
    return true;
}

bool TweenCore::Begin(bool callbacks) {
    if (!captured_ && !Capture()) return false;
    started_ = true;
    if (callbacks && extras_ && extras_->onStart) {
        uint64_t serial = ++serial_;
        InvokeOwn(extras_->onStart);
        // OnStart itself may have killed or moved the tween; false makes MoveTo drop the span it
        // was about to render.
        if (SerialChanged(serial) || killed_) return false;
    }
    return true;
}

void TweenCore::Goto(double time, bool callbacks) {
    if (killed_) return;
    // A callback may release the last outside reference, so the tween holds itself until the move
    // is over. This needs it to be owned by a shared_ptr.
    auto keepAlive = shared_from_this();
    MoveTo(time, callbacks);
}

void TweenCore::MoveTo(double time, bool callbacks) {
    if (time < 0) time = 0;
    double old = time_;
    time_ = time;
    if (!started_) {
        if (time < delay) return;
        // The first span begins where the delay ends: with a delay of 1, a step from 0.9 to 1.1
        // renders active time 0 to 0.1.
        old = delay;
        if (!Begin(callbacks)) return;
    }
    if (!TargetAlive()) {
        KillSilently();
        return;
    }
    RenderSpan(old, time_, callbacks);
}

int TweenCore::LoopAt(double active) const {
    if (duration <= 0) return loops > 0 ? loops - 1 : 0;
    // The exact end belongs to the last loop, not to one beyond it: with duration 0.5 and 3 loops,
    // active 1.5 gives loop 2, shown at position 0.5.
    if (loops > 0 && active >= double(duration) * loops) return loops - 1;
    return int(std::floor(active / duration));
}

void TweenCore::RenderSpan(double oldTime, double newTime, bool callbacks) {
    uint64_t serial = ++serial_;
    bool endless = loops < 0;
    double total = duration <= 0 ? 0 : (endless ? std::numeric_limits<double>::infinity() : double(duration) * loops);
    double oldActive = std::min(std::max(0.0, oldTime - delay), total);
    double active = std::min(std::max(0.0, newTime - delay), total);
    // The loop of the previous span's end is known: a tween moving on from where it was needs
    // one division a step, not two.
    int oldLoop = oldActive == lastActive_ ? lastLoop_ : LoopAt(oldActive);
    int loop = LoopAt(active);
    lastActive_ = active;
    lastLoop_ = loop;
    bool restartType = loopType != LoopType::Yoyo;
    if (loop > oldLoop) {
        if (callbacks) {
            // Each loop crossed is shown at its end before its step callback: with duration 1,
            // going from 0.5 to 2.25 finishes loops 0 and 1, and the code further down shows loop
            // 2 at 0.25. The end of the final loop is left to FinishAtEnd.
            for (int l = std::max(oldLoop, loop - kMaxLoopsPerStep); l < loop; ++l) {
                RenderLoop(l, duration, true);
                if (SerialChanged(serial)) return;
                completedLoops_ = l + 1;
                if (extras_) InvokeOwn(extras_->onStepComplete);
                if (SerialChanged(serial) || killed_) return;
                if (restartType) OnLoopRestart();
            }
        } else if (restartType) {
            // Without callbacks the loops in between are not shown, so one restart is enough.
            OnLoopRestart();
        }
    }
    completedLoops_ = loop;
    RenderLoop(loop, active - double(loop) * duration, callbacks);
    if (SerialChanged(serial) || killed_) return;
    if (callbacks) {
        InvokeOwn(onUpdate);
        if (SerialChanged(serial) || killed_) return;
    }
    if (!endless && active >= total) {
        FinishAtEnd(serial, callbacks);
    } else if (completed_) {
        completed_ = false;  // moved back from the end inside a sequence
        completeFired_ = false;
    }
}

void TweenCore::FinishAtEnd(uint64_t serial, bool callbacks) {
    if (completed_) return;
    completed_ = true;
    completedLoops_ = loops;
    // completeFired_ is kept apart from completed_ because Complete gets here with callbacks off
    // and then fires OnComplete itself.
    if (callbacks && !completeFired_) {
        completeFired_ = true;
        if (extras_) InvokeOwn(extras_->onStepComplete);
        if (SerialChanged(serial) || killed_) return;
        if (extras_) InvokeOwn(extras_->onComplete);
        if (SerialChanged(serial) || killed_) return;
    }
    if (autoKill && !sequenced_) KillSilently();
}



void TweenCore::Complete() {
    if (killed_) return;
    if (sequenced_) {
        Log::Warning("A tween inside a sequence completes with its sequence only");
        return;
    }
    auto keepAlive = shared_from_this();
    if (!completed_) {
        // Capture has to come before FullDuration is used, since duration may still hold a speed.
        if (!captured_ && !Capture()) return;
        // With duration 2 and active time 5 the running loop is 2, so loops becomes 3 and the end
        // lies at 6.
        if (loops < 0) loops = LoopAt(std::max(0.0, time_ - delay)) + 1;  // end of the running loop
        lastActive_ = -1;
        Goto(FullDuration(), false);
        if (!completed_) return;  // the target was gone
    }
    // With auto-kill on, FinishAtEnd has already killed the tween by now, yet OnComplete still
    // runs.
    if (!completeFired_) {
        completeFired_ = true;
        ++serial_;
        if (extras_) InvokeOwn(extras_->onComplete);
    }
    if (autoKill) KillSilently();
}

void TweenCore::Kill(bool complete) {
    if (killed_) return;
    if (complete && !sequenced_) Complete();
    KillSilently();
}

// Runs no callback. The new serial makes any step still on the call stack stop.
void TweenCore::KillSilently() {
    killed_ = true;
    ++serial_;
}

// started_ and captured_ stay as they are, so a tween that had started replays from the same start
// values without a second OnStart.
void TweenCore::Rewind() {
    if (killed_) return;
    ++serial_;
    time_ = 0;
    // Active time is never below 0, so -1 cannot match it and RenderSpan works out the old loop
    // afresh instead of reusing lastLoop_.
    lastActive_ = -1;
    completed_ = false;
    completeFired_ = false;
    completedLoops_ = 0;
    if (captured_ && TargetAlive()) RewindValues();
}

void TweenCore::Restart() {
    if (killed_ || sequenced_) return;
    Rewind();
    paused_ = false;
}

}  // namespace engine
