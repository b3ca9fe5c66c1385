#pragma once
#include <functional>
#include <memory>

#include "engine/core/Ref.h"
#include "engine/tween/EaseCurve.h"
#include "engine/tween/TweenId.h"
#include "engine/tween/TweenTypes.h"

namespace engine {

class Object;
class TweenCore;

// A weak handle to a tween or sequence. It never keeps the tween alive: once the tween has ended
// (completed with auto-kill, killed, or its target destroyed) every query reads "inactive" and
// every command does nothing. Copies refer to the same tween; a default handle refers to none.
class TweenHandle {
public:
    TweenHandle() = default;
    explicit TweenHandle(const std::shared_ptr<TweenCore>& core) : core_(core) {}

    // Still known to the engine (not killed or ended). A complete tween with auto-kill off stays active.
    bool IsActive() const;
    // Active, not paused and not complete.
    bool IsPlaying() const;
    bool IsComplete() const;
    // Seconds of one loop (for speed-based tweens: known once started), and with every loop and
    // the delay (infinite for endless loops).
    float Duration() const;
    double FullDuration() const;
    // Playhead in seconds, delay included.
    double Elapsed() const;
    int CompletedLoops() const;
    TweenId Id() const;

    // Ends the tween. With complete: first jumps to the end value and fires OnComplete once
    // (unless it already fired); without: fires nothing and leaves the property as it is.
    void Kill(bool complete = false) const;
    // Jumps to the end value and fires OnComplete once (nested tweens and sequence callbacks are
    // not fired on the way). An endless tween ends at the end of its running loop.
    void Complete() const;

    // The engine-internal state, for the engine's own modules.
    std::shared_ptr<TweenCore> Core() const { return core_.lock(); }

protected:
    void DoSetEase(Ease ease) const;
    void DoSetEase(Ease ease, float overshootOrAmplitude, float period) const;
    void DoSetEase(EaseFunction ease) const;
    void DoSetDelay(float seconds) const;
    void DoSetLoops(int loops, LoopType type) const;
    void DoSetRelative(bool relative) const;
    void DoFrom(bool relative) const;
    void DoSetSpeedBased(bool speedBased) const;
    void DoSetIgnoreTimeScale(bool ignore) const;
    void DoSetId(TweenId id) const;
    void DoSetTarget(const Object* target) const;
    void DoSetAutoKill(bool autoKill) const;
    void DoSetSnapping(bool snapping) const;
    void DoOnStart(std::function<void()> fn) const;
    void DoOnUpdate(std::function<void()> fn) const;
    void DoOnStepComplete(std::function<void()> fn) const;
    void DoOnComplete(std::function<void()> fn) const;
    void DoOnWaypointChange(std::function<void(int)> fn) const;
    void DoPause() const;
    void DoPlay() const;
    void DoTogglePause() const;
    void DoRestart() const;
    void DoRewind() const;

private:
    std::shared_ptr<TweenCore> Unlocked(const char* option) const;

    std::weak_ptr<TweenCore> core_;
};

}  // namespace engine
