#pragma once
#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/rig/Skeleton.h"
#include "engine/rig/TrackEntry.h"

namespace engine {

// Tracks of animations over one skeleton data. Each track has a current entry and a queue;
// higher tracks are applied over lower ones. Update advances time and raises, in time order,
// the keyframe events each entry passes and a completion at the end of every loop (once for
// an entry that does not loop); Apply poses a skeleton. Callbacks run after the time step and
// may change the state freely.
class AnimationState {
public:
    using EventHandler = std::function<void(TrackEntry&, const RigEvent&)>;

    explicit AnimationState(SkeletonDataPtr data);

    // Replaces the track's entry and its queue. A name the data lacks gives an entry that plays
    // nothing and never completes.
    TrackEntryPtr SetAnimation(int track, const std::string& name, bool loop);
    // Queues an entry that starts `delay` seconds after the current entry's animation ends (at
    // once, after the delay, on an empty track).
    TrackEntryPtr AddAnimation(int track, const std::string& name, bool loop, float delay = 0);
    // The track's current entry, or null.
    TrackEntryPtr GetCurrent(int track) const;
    // One more than the highest track index ever used.
    int TrackCount() const { return int(tracks_.size()); }
    void ClearTrack(int track);
    void ClearTracks();

    float TimeScale() const { return timeScale_; }
    void SetTimeScale(float scale) { timeScale_ = scale; }

    void Update(float deltaTime);
    // Poses the skeleton from the current entries. With no entry on any track the pose is left
    // as it is.
    void Apply(Skeleton& skeleton) const;

    // The keyframe-event stream. A handler with an owner ends once the owner is destroyed; a
    // non-empty key makes the subscription unique per owner and key (a second one is ignored).
    // Answers whether the handler was added.
    bool AddEventHandler(EventHandler handler, const Ref<Object>& owner = {}, const std::string& key = "");
    size_t EventHandlerCount() const;
    // Completion of any entry, after the entry's own handlers.
    void AddCompleteHandler(TrackEntry::CompleteHandler handler) { completeHandlers_.push_back(std::move(handler)); }

private:
    struct Track {
        TrackEntryPtr current;
        std::deque<TrackEntryPtr> queue;
    };
    struct Raised {
        TrackEntryPtr entry;
        const RigEvent* event;  // null: a completion
    };
    struct Subscription {
        EventHandler handler;
        Ref<Object> owner;
        bool owned = false;
        std::string key;
    };

    Track& TrackAt(int index);
    TrackEntryPtr MakeEntry(int track, const std::string& name, bool loop);
    void End(const TrackEntryPtr& entry);
    void Advance(int track, float deltaTime, std::vector<Raised>& raised);
    void Pass(const TrackEntryPtr& entry, float from, float to, std::vector<Raised>& raised);
    void Raise(const std::vector<Raised>& raised);

    SkeletonDataPtr data_;
    std::vector<Track> tracks_;
    float timeScale_ = 1;
    std::vector<Subscription> eventHandlers_;
    std::vector<TrackEntry::CompleteHandler> completeHandlers_;
};

}  // namespace engine
