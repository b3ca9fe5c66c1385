#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/rig/SkeletonData.h"

namespace engine {

// One animation played on a track of an animation state. Created by SetAnimation or
// AddAnimation and shared with the caller; it stays valid after it ends, but its completion
// callbacks run only while it is playing (replacing or clearing it ends them).
class TrackEntry {
public:
    using CompleteHandler = std::function<void(TrackEntry&)>;

    // Null for a name the data lacks: such an entry plays nothing and never completes.
    const RigAnimation* Animation() const { return animation_; }
    const std::string& AnimationName() const { return name_; }
    int TrackIndex() const { return track_; }
    bool Loop() const { return loop_; }
    void SetLoop(bool loop) { loop_ = loop; }
    float TimeScale() const { return timeScale_; }
    void SetTimeScale(float scale) { timeScale_ = scale; }
    // Seconds of this entry's own time since it started (negative while waiting for its delay).
    float TrackTime() const { return trackTime_; }
    void SetTrackTime(float time) { trackTime_ = time; }
    float Delay() const { return delay_; }
    // The animation's time now: the track time wrapped into the loop, or held at the end.
    float AnimationTime() const;
    float Duration() const { return animation_ ? animation_->duration : 0.f; }
    // Loops completed so far.
    int CompletedLoops() const { return completedLoops_; }
    // Current on its track, or queued there.
    bool IsActive() const { return active_; }

    // Called at the end of every loop (once for an entry that does not loop).
    void AddCompleteHandler(CompleteHandler handler) { completeHandlers_.push_back(std::move(handler)); }

private:
    TrackEntry(const RigAnimation* animation, std::string name, int track, bool loop)
        : animation_(animation), name_(std::move(name)), track_(track), loop_(loop) {}

    const RigAnimation* animation_;
    std::string name_;
    int track_;
    bool loop_;
    float timeScale_ = 1;
    float trackTime_ = 0;
    float delay_ = 0;
    int completedLoops_ = 0;
    bool active_ = true;
    bool started_ = false;
    std::vector<CompleteHandler> completeHandlers_;
    friend class AnimationState;
};

using TrackEntryPtr = std::shared_ptr<TrackEntry>;

}  // namespace engine
