/*
 * Runs a handle's queries and commands by locking its weak pointer to the shared core for the
 * length of one call. On a dead handle queries fall back to false, 0 or an unset id and commands
 * do nothing, so chained calls need no checks. Timing options pass through a gate that refuses
 * them once the core is locked; easing, callbacks, target and playback control bypass it. The
 * setters are const because they change the core, which copies of the handle share.
 */
#include "engine/tween/TweenHandle.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/tween/TweenCore.h"

namespace engine {

bool TweenHandle::IsActive() const {
    auto c = Core();
    return c && !c->IsKilled();
}
bool TweenHandle::IsPlaying() const {
    auto c = Core();
    return c && c->IsPlaying();
}
bool TweenHandle::IsComplete() const {
    auto c = Core();
    // The kill test keeps a finished tween that was then killed from reading as complete while
    // another holder still has its core in memory.
    return c && !c->IsKilled() && c->IsComplete();
}
float TweenHandle::Duration() const {
    auto c = Core();
    return c ? c->duration : 0.f;
}
double TweenHandle::FullDuration() const {
    auto c = Core();
    return c ? c->FullDuration() : 0.0;
}
double TweenHandle::Elapsed() const {
    auto c = Core();
    return c ? c->Time() : 0.0;
}
int TweenHandle::CompletedLoops() const {
    auto c = Core();
    return c ? c->CompletedLoops() : 0;
}
TweenId TweenHandle::Id() const {
    auto c = Core();
    return c ? c->Id() : TweenId{};
}

void TweenHandle::Kill(bool complete) const {
    // The local shared pointer keeps the core alive through Kill, even if a callback makes the
    // manager drop its own reference.
    if (auto c = Core()) c->Kill(complete);
}
void TweenHandle::Complete() const {
    if (auto c = Core()) c->Complete();
}

// Returns the core for an option that is fixed at start, or null when the caller must skip the
// change. A dead or killed tween is refused silently, a locked one with a warning that names the
// option.
std::shared_ptr<TweenCore> TweenHandle::Unlocked(const char* option) const {
    auto c = Core();
    if (!c || c->IsKilled()) return nullptr;
    if (c->Locked()) {
        Log::Warning(std::string("Tween option ") + option + " ignored: the tween has started or is in a sequence");
        return nullptr;
    }
    return c;
}

void TweenHandle::DoSetEase(Ease ease) const {
    if (auto c = Core()) {
        c->ease = ease;
        c->easeParamsSet = false;
    }
}
void TweenHandle::DoSetEase(Ease ease, float overshootOrAmplitude, float period) const {
    if (auto c = Core()) {
        c->ease = ease;
        c->easeParamsSet = true;
        c->easeOvershootOrAmplitude = overshootOrAmplitude;
        c->easePeriod = period;
    }
}
void TweenHandle::DoSetEase(EaseFunction ease) const {
    if (auto c = Core()) {
        // The test must come before the move below, which leaves ease in an unspecified state. An
        // empty function selects Linear.
        c->ease = ease ? Ease::Custom : Ease::Linear;
        c->MutableExtras().customEase = std::move(ease);
    }
}
void TweenHandle::DoSetDelay(float seconds) const {
    // Negative and NaN delays both fail the comparison and become 0.
    if (auto c = Unlocked("SetDelay")) c->delay = seconds > 0 ? seconds : 0;
}
void TweenHandle::DoSetLoops(int loops, LoopType type) const {
    if (auto u = Unlocked("SetLoops")) {
        // Leaves either -1 or a count of at least 1: 0 becomes 1, -5 becomes -1 and 3 stays 3.
        u->loops = loops == 0 ? 1 : (loops < -1 ? -1 : loops);
        u->loopType = type;
    }
}
void TweenHandle::DoSetRelative(bool relative) const {
    if (auto c = Unlocked("SetRelative")) c->relative = relative;
}
void TweenHandle::DoFrom(bool relative) const {
    auto c = Core();
    if (!c || c->IsKilled()) return;
    if (c->IsCaptured() || c->IsStarted()) {
        Log::Warning("Tween option From ignored: the start value was already read");
        return;
    }
    // Both flags must be set before the capture that depends on them: with a current value of 5
    // and a given value of 2, the tween starts at 2, or at 7 when relative, and ends at 5.
    c->from = true;
    c->relative = relative;
    c->CaptureNow();
}
void TweenHandle::DoSetSpeedBased(bool speedBased) const {
    if (auto c = Unlocked("SetSpeedBased")) c->speedBased = speedBased;
}
void TweenHandle::DoSetIgnoreTimeScale(bool ignore) const {
    if (auto c = Core()) c->ignoreTimeScale = ignore;
}
void TweenHandle::DoSetId(TweenId id) const {
    if (auto c = Core()) c->MutableExtras().id = std::move(id);
}
void TweenHandle::DoSetTarget(const Object* target) const {
    if (auto c = Core()) c->SetTarget(target);
}
void TweenHandle::DoSetAutoKill(bool autoKill) const {
    if (auto c = Core()) c->autoKill = autoKill;
}
void TweenHandle::DoSetSnapping(bool snapping) const {
    if (auto c = Core()) c->snapping = snapping;
}
void TweenHandle::DoOnStart(std::function<void()> fn) const {
    if (auto c = Core()) {
        // Replaces the earlier callback rather than adding to it, and counts the edit as the other
        // callback setters do.
        c->MutableExtras().onStart = std::move(fn);
        ++c->callbackEdits;
    }
}
void TweenHandle::DoOnUpdate(std::function<void()> fn) const {
    if (auto c = Core()) {
        c->onUpdate = std::move(fn);
        ++c->callbackEdits;
    }
}
void TweenHandle::DoOnStepComplete(std::function<void()> fn) const {
    if (auto c = Core()) {
        c->MutableExtras().onStepComplete = std::move(fn);
        ++c->callbackEdits;
    }
}
void TweenHandle::DoOnComplete(std::function<void()> fn) const {
    if (auto c = Core()) {
        c->MutableExtras().onComplete = std::move(fn);
        ++c->callbackEdits;
    }
}
void TweenHandle::DoOnWaypointChange(std::function<void(int)> fn) const {
    if (auto c = Core()) {
        c->MutableExtras().onWaypointChange = std::move(fn);
        ++c->callbackEdits;
    }
}
void TweenHandle::DoPause() const {
    if (auto c = Core()) c->SetPaused(true);
}
void TweenHandle::DoPlay() const {
    if (auto c = Core()) c->SetPaused(false);
}
void TweenHandle::DoTogglePause() const {
    if (auto c = Core()) c->SetPaused(!c->IsPaused());
}
void TweenHandle::DoRestart() const {
    if (auto c = Core()) c->Restart();
}
void TweenHandle::DoRewind() const {
    if (auto c = Core()) c->Rewind();
}

}  // namespace engine
