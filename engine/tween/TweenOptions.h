#pragma once
#include <functional>

#include "engine/tween/TweenHandle.h"

namespace engine {

// The fluent options shared by Tween and Sequence; each returns the handle for chaining.
// Timing options (delay, loops, relative, From, speed-based) take effect only before the tween
// starts, that is in the frame it is made; later calls are ignored with a warning.
template <class Self>
class TweenOptions : public TweenHandle {
public:
    using TweenHandle::TweenHandle;

    // The curve of the value over time. Tweens default to OutQuad (shakes and punches to Linear,
    // sequences to Linear over their whole timeline).
    Self& SetEase(Ease ease) { DoSetEase(ease); return Me(); }
    // Back's overshoot (standard 1.70158) or Elastic's amplitude (standard 1) and period (<= 0: standard).
    Self& SetEase(Ease ease, float overshootOrAmplitude, float period = 0) {
        DoSetEase(ease, overshootOrAmplitude, period);
        return Me();
    }
    Self& SetEase(EaseFunction ease) { DoSetEase(std::move(ease)); return Me(); }
    Self& SetEase(const EaseCurve& curve) {
        DoSetEase([curve](float t) { return curve.Evaluate(t); });
        return Me();
    }
    // Seconds to wait before starting; the start value is read when the delay ends.
    Self& SetDelay(float seconds) { DoSetDelay(seconds); return Me(); }
    // Number of loops (-1 endless; 0 counts as 1) and how each new loop plays.
    Self& SetLoops(int loops, LoopType type = LoopType::Restart) { DoSetLoops(loops, type); return Me(); }
    // The end value is an offset from the start value.
    Self& SetRelative(bool relative = true) { DoSetRelative(relative); return Me(); }
    // Plays from the given value to the current one: the property jumps to the from value at once
    // (with relative: current plus the value). Call it last in the chain.
    Self& From(bool relative = false) { DoFrom(relative); return Me(); }
    // The duration argument is a speed in units per second; the duration becomes distance / speed
    // when the tween starts (float: |change|, vectors: length of the change, colour: a whole change
    // is one unit, rotation: degrees, path: its length). Ignored inside sequences.
    Self& SetSpeedBased(bool speedBased = true) { DoSetSpeedBased(speedBased); return Me(); }
    // Runs on real time, unaffected by the time scale (plays on while the game is paused).
    Self& SetIgnoreTimeScale(bool ignore = true) { DoSetIgnoreTimeScale(ignore); return Me(); }
    Self& SetId(TweenId id) { DoSetId(std::move(id)); return Me(); }
    // The object the tween animates: a destroyed target ends the tween silently, and the Tweens
    // ...ByTarget functions find the tween through it. Shortcuts set it themselves.
    template <class T>
    Self& SetTarget(const Ref<T>& target) { DoSetTarget(target.Get()); return Me(); }
    Self& SetTarget(const Object* target) { DoSetTarget(target); return Me(); }
    // With auto-kill off a finished tween stays (complete, not playing) and can be restarted.
    Self& SetAutoKill(bool autoKill) { DoSetAutoKill(autoKill); return Me(); }
    // Rounds the written values to whole numbers.
    Self& SetSnapping(bool snapping = true) { DoSetSnapping(snapping); return Me(); }

    // Callbacks, all on the main thread inside the frame's tween step. OnStart: first start, after
    // the delay. OnUpdate: every step that moves the value. OnStepComplete: end of every loop.
    // OnComplete: end of the whole tween, once. A destroyed target or Kill() fires none of them.
    Self& OnStart(std::function<void()> fn) { DoOnStart(std::move(fn)); return Me(); }
    Self& OnUpdate(std::function<void()> fn) { DoOnUpdate(std::move(fn)); return Me(); }
    Self& OnStepComplete(std::function<void()> fn) { DoOnStepComplete(std::move(fn)); return Me(); }
    Self& OnComplete(std::function<void()> fn) { DoOnComplete(std::move(fn)); return Me(); }
    // Path tweens: the index of each waypoint reached (0 is the start position).
    Self& OnWaypointChange(std::function<void(int)> fn) { DoOnWaypointChange(std::move(fn)); return Me(); }

    // Playback control.
    Self& Pause() { DoPause(); return Me(); }
    Self& Play() { DoPlay(); return Me(); }
    Self& TogglePause() { DoTogglePause(); return Me(); }
    // Back to the start values (delay included) and playing; also after completion with auto-kill off.
    Self& Restart() { DoRestart(); return Me(); }
    // Back to the start values, time 0, keeping the paused state.
    Self& Rewind() { DoRewind(); return Me(); }

private:
    Self& Me() { return static_cast<Self&>(*this); }
};

}  // namespace engine
