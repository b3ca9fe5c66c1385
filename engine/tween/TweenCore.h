#pragma once
#include <cstdint>
#include <functional>
#include <memory>

#include "engine/core/Ref.h"
#include "engine/tween/TweenId.h"
#include "engine/tween/TweenTypes.h"

namespace engine {

class Object;

// The shared state and clock of one tween or sequence. Engine-internal: game code holds the weak
// handles Tween and Sequence. The playhead `time` runs over the delay, then over every loop.
class TweenCore : public std::enable_shared_from_this<TweenCore> {
public:
    using Callback = std::function<void()>;
    // The settings most tweens never touch, made on first use.
    struct Extras {
        EaseFunction customEase;
        TweenId id;
        Callback onStart, onStepComplete, onComplete;
        std::function<void(int)> onWaypointChange;
    };

    virtual ~TweenCore() = default;

private:
    // What every frame's step reads sits together at the front; the cold settings and the
    // callbacks come after.
    double time_ = 0;
    double lastActive_ = -1;  // the active time and loop at the end of the last span
    uint64_t serial_ = 0;     // bumped by every jump, rewind and kill, so an outer step stops
    std::shared_ptr<LifeToken> targetToken_;
    const Object* target_ = nullptr;
    int lastLoop_ = 0;
    int completedLoops_ = 0;
    float speedDistance_ = -1;
    bool captured_ = false;
    bool started_ = false;
    bool completed_ = false;
    bool completeFired_ = false;
    bool killed_ = false;
    bool paused_ = false;
    bool sequenced_ = false;
    std::unique_ptr<Extras> extras_;

public:
    // Settings; timing settings only matter before the tween starts.
    Ease ease = Ease::OutQuad;
    LoopType loopType = LoopType::Restart;
    float delay = 0;
    float duration = 0;  // the speed while speed-based and not yet started
    int loops = 1;       // -1: endless
    float easeOvershootOrAmplitude = 0;
    float easePeriod = 0;
    bool easeParamsSet = false;
    bool ignoreTimeScale = false;
    bool speedBased = false;
    bool relative = false;
    bool from = false;
    bool snapping = false;
    bool autoKill = true;
    Callback onUpdate;  // runs every step when set

    Extras& MutableExtras() {
        if (!extras_) extras_ = std::make_unique<Extras>();
        return *extras_;
    }
    const TweenId& Id() const {
        static const TweenId none;
        return extras_ ? extras_->id : none;
    }

    // State.
    bool IsKilled() const { return killed_; }
    bool IsStarted() const { return started_; }
    bool IsCaptured() const { return captured_; }
    bool IsComplete() const { return completed_; }
    bool IsPaused() const { return paused_; }
    bool IsSequenced() const { return sequenced_; }
    bool IsPlaying() const { return !killed_ && !paused_ && !completed_; }
    double Time() const { return time_; }
    int CompletedLoops() const { return completedLoops_; }
    // Delay plus every loop; infinite for endless loops.
    double FullDuration() const;

    // The target: used for liveness (a destroyed target ends the tween silently) and kill-by-target.
    void SetTarget(const Object* target);
    bool HasTarget() const { return targetToken_ != nullptr; }
    bool TargetAlive() const { return !targetToken_ || targetToken_->alive; }
    bool IsTarget(const LifeToken* token) const { return token && targetToken_.get() == token; }
    // The target while it is alive, else null.
    const Object* LiveTarget() const { return targetToken_ && targetToken_->alive ? target_ : nullptr; }

    // Playback.
    void Advance(float delta);                // one frame of the manager
    void Goto(double time, bool callbacks);   // moves the playhead (sequences drive children with it)
    void Complete();                          // to the end value, OnComplete once
    void Kill(bool complete = false);
    void Rewind();                            // back to the start values, time 0
    void Restart();                           // rewind and play
    void SetPaused(bool paused) { paused_ = paused; }
    // Reads the start values now (From() applies the from value at once).
    bool CaptureNow();
    // Owned by a sequence from now on: the manager no longer advances it.
    void MarkSequenced() { sequenced_ = true; }
    // Started, or owned by a sequence: timing settings are fixed.
    bool Locked() const { return started_ || sequenced_; }

    // Runs a callback, logging what it throws.
    static void Invoke(const Callback& callback);
    // Runs one of this tween's own callbacks; setters of the callbacks count their edits.
    void InvokeOwn(Callback& slot) {
        if (slot) RunOwn(slot);
    }
    uint32_t callbackEdits = 0;
    void InvokeWaypoint(int index);

protected:
    // Reads the start values from the property; false ends the tween silently.
    virtual bool CaptureValues() = 0;
    // Shows the value at an eased fraction (0 start, 1 end) of loop `incrementalLoops` (always 0
    // unless the loop type is Incremental).
    virtual void Render(float fraction, int incrementalLoops, bool callbacks) = 0;
    // A Restart or Incremental loop begins (sequences put their children back).
    virtual void OnLoopRestart() {}
    // Puts the start values back.
    virtual void RewindValues() { RenderLoop(0, 0, false); }
    // For speed-based tweens: the distance the property travels; < 0 when speed makes no sense.
    void SetSpeedDistance(float distance) { speedDistance_ = distance; }
    bool SerialChanged(uint64_t serial) const { return serial_ != serial; }
    uint64_t Serial() const { return serial_; }

private:
    static void Run(const Callback& callback);
    void RunOwn(Callback& slot);
    void MoveTo(double time, bool callbacks);
    bool StepInsideLoop(double time);
    bool Capture();
    bool Begin(bool callbacks);
    void RenderSpan(double oldTime, double newTime, bool callbacks);
    void RenderLoop(int loop, double position, bool callbacks);
    inline void ShowLoop(int loop, double position, bool callbacks);  // RenderLoop, inlined in the step
    void FinishAtEnd(uint64_t serial, bool callbacks);
    int LoopAt(double active) const;
    inline float EaseFraction(float t) const;
    void KillSilently();

};

}  // namespace engine
