/*
 * Moves each track's current entry forward, hands over to queued entries when their turn comes,
 * and turns the current entries into bone poses and slot tints. Update works in two phases:
 * Advance and Pass only collect what happened into a list, and Raise then calls the handlers, so
 * no callback runs while the tracks are being walked. Entries are shared pointers, and their
 * active_ flag tells Raise which ones have left their track. Apply only reads this state and
 * writes to the skeleton it is given.
 */
#include "engine/rig/AnimationState.h"

#include <algorithm>
#include <cmath>
#include <exception>

#include "engine/core/Log.h"

namespace engine {
namespace {
// More loops than this in one step are not worth raising one by one.
constexpr int kMaxLoopsPerStep = 1000;

// An exception from a callback is logged and dropped here, so the remaining handlers still run and
// Update returns normally.
template <class F>
void Safely(const char* what, F&& fn) {
    try {
        fn();
    } catch (const std::exception& e) {
        Log::Error(std::string("Skeleton ") + what + " callback failed: " + e.what());
    } catch (...) {
        Log::Error(std::string("Skeleton ") + what + " callback failed");
    }
}
}  // namespace

// Maps track time to a time within the animation. With a duration of 2, a looping entry at track
// time 5 shows 1, and at 4 it shows 2, not 0. A non-looping entry holds its last instant, and a
// negative track time, used while waiting out a delay, counts as 0.
float TrackEntry::AnimationTime() const {
    if (!animation_) return 0;
    float t = std::max(trackTime_, 0.f), d = animation_->duration;
    if (loop_ && d > 0) {
        float wrapped = std::fmod(t, d);
        // The last instant of a loop shows the loop's end, not the next loop's start.
        return (wrapped == 0 && t > 0) ? d : wrapped;
    }
    return std::min(t, d);
}

AnimationState::AnimationState(SkeletonDataPtr data) : data_(std::move(data)) {}

AnimationState::Track& AnimationState::TrackAt(int index) {
    // Growing the vector can move the tracks, so a Track reference taken earlier must not be used
    // after this call.
    if (index >= int(tracks_.size())) tracks_.resize(index + 1);
    return tracks_[index];
}

TrackEntryPtr AnimationState::MakeEntry(int track, const std::string& name, bool loop) {
    // An unknown name leaves the animation null; the entry is still created, and the methods that
    // use it test for that.
    const RigAnimation* animation = data_ ? data_->FindAnimation(name) : nullptr;
    return TrackEntryPtr(new TrackEntry(animation, name, track, loop));
}

void AnimationState::End(const TrackEntryPtr& entry) {
    // The entry may outlive its track, held by a caller or by the list being raised, so it is
    // marked instead of relied on to disappear.
    if (entry) entry->active_ = false;
}

TrackEntryPtr AnimationState::SetAnimation(int track, const std::string& name, bool loop) {
    if (track < 0) return nullptr;
    ClearTrack(track);
    auto entry = MakeEntry(track, name, loop);
    TrackAt(track).current = entry;
    return entry;
}

TrackEntryPtr AnimationState::AddAnimation(int track, const std::string& name, bool loop, float delay) {
    if (track < 0) return nullptr;
    auto entry = MakeEntry(track, name, loop);
    entry->delay_ = std::max(delay, 0.f);
    Track& t = TrackAt(track);
    if (!t.current) {
        // On an empty track the delay becomes negative track time: a delay of 0.5 starts at -0.5,
        // and Apply skips the entry until it reaches 0. A queued entry keeps its delay for the
        // threshold in Advance instead.
        entry->trackTime_ = -entry->delay_;
        t.current = entry;
    } else {
        t.queue.push_back(entry);
    }
    return entry;
}

TrackEntryPtr AnimationState::GetCurrent(int track) const {
    if (track < 0 || track >= int(tracks_.size())) return nullptr;
    return tracks_[track].current;
}

void AnimationState::ClearTrack(int track) {
    if (track < 0 || track >= int(tracks_.size())) return;
    Track& t = tracks_[track];
    End(t.current);
    for (auto& queued : t.queue) End(queued);
    t.current.reset();
    // The track itself stays in the vector, so TrackCount does not shrink.
    t.queue.clear();
}

void AnimationState::ClearTracks() {
    for (int i = 0; i < int(tracks_.size()); ++i) ClearTrack(i);
}

// Raises what the entry passes between two track times: events at times in (from, to] (an
// event at the very start too, on the entry's first step), then a completion at each loop end.
void AnimationState::Pass(const TrackEntryPtr& entry, float from, float to, std::vector<Raised>& raised) {
    const RigAnimation* animation = entry->animation_;
    // An empty step returns before started_ is set, so an event at time 0 still waits for the
    // first step that really moves.
    if (!animation || to <= from || to < 0) return;
    bool first = !entry->started_;
    entry->started_ = true;
    float start = std::max(from, 0.f), d = animation->duration;
    // The range is open at the start and closed at the end, so an event lying exactly on a step
    // boundary is raised by one step only. With steps 0 to 1 and 1 to 2, an event at 1 belongs to
    // the first.
    auto passes = [&](float t) { return (t > start || (first && t == start)) && t <= to; };
    if (!entry->loop_) {
        // A non-looping entry completes once and raises nothing more, though its track time keeps
        // growing.
        if (entry->completedLoops_ > 0) return;
        for (const RigEvent& e : animation->events)
            if (passes(e.time)) raised.push_back({entry, &e});
        if (to >= d) {
            entry->completedLoops_ = 1;
            raised.push_back({entry, nullptr});
        }
        return;
    }
    // For a duration of 2 and a step from 1.5 to 4.5, loops 0 to 2 are visited and the ends at 2
    // and 4 each raise a completion. The last loop is included even when the step stops exactly on
    // its start, so its events at time 0 are raised then.
    int firstLoop = int(std::floor(start / d)), lastLoop = int(std::floor(to / d));
    // Only the latest loops are kept; the skipped ones are not added to completedLoops_ either.
    if (lastLoop - firstLoop > kMaxLoopsPerStep) firstLoop = lastLoop - kMaxLoopsPerStep;
    for (int k = firstLoop; k <= lastLoop; ++k) {
        for (const RigEvent& e : animation->events)
            if (passes(k * d + e.time)) raised.push_back({entry, &e});
        float end = (k + 1) * d;
        if (end > from && end <= to) {
            ++entry->completedLoops_;
            raised.push_back({entry, nullptr});
        }
    }
}

void AnimationState::Advance(int track, float deltaTime, std::vector<Raised>& raised) {
    // This copy keeps the entry alive when the track's current pointer is replaced below.
    TrackEntryPtr entry = tracks_[track].current;
    if (!entry) return;
    // A negative time scale stops the entry instead of playing it backwards.
    float step = std::max(deltaTime * entry->timeScale_ * timeScale_, 0.f);
    float from = entry->trackTime_, to = from + step;
    entry->trackTime_ = to;
    Pass(entry, from, to, raised);
    // Queued entries follow once the current one's animation (plus their delay) has played.
    for (int guard = 0; guard < 64 && !tracks_[track].queue.empty(); ++guard) {
        TrackEntryPtr next = tracks_[track].queue.front();
        if (!entry->animation_) break;  // a missing animation never ends
        // With a duration of 2 and a delay of 0.5 the threshold is 2.5, so at track time 2.7 the
        // next entry starts 0.2 in and no time is lost. A looping entry also gives way after its
        // duration, not at some later loop.
        float threshold = entry->animation_->duration + next->delay_;
        if (entry->trackTime_ < threshold) break;
        float leftover = entry->trackTime_ - threshold;
        tracks_[track].queue.pop_front();
        End(entry);
        tracks_[track].current = next;
        next->trackTime_ = leftover;
        Pass(next, 0, leftover, raised);
        entry = next;
    }
}

void AnimationState::Update(float deltaTime) {
    std::vector<Raised> raised;
    for (int i = 0; i < int(tracks_.size()); ++i) Advance(i, deltaTime, raised);
    Raise(raised);
}

void AnimationState::Raise(const std::vector<Raised>& raised) {
    for (const Raised& r : raised) {
        if (!r.entry->active_) continue;  // replaced or cleared by an earlier callback
        if (r.event) {
            std::erase_if(eventHandlers_, [](const Subscription& s) { return s.owned && s.owner == nullptr; });
            // Iterating over a copy lets a handler add subscriptions without invalidating the
            // loop. The owner is tested again for each one, since an earlier handler may have
            // destroyed it.
            auto handlers = eventHandlers_;
            for (auto& s : handlers) {
                if (s.owned && s.owner == nullptr) continue;
                Safely("event", [&] { s.handler(*r.entry, *r.event); });
            }
            continue;
        }
        auto own = r.entry->completeHandlers_;
        for (auto& handler : own) {
            // The entry's own handlers stop as soon as one of them ends the entry, while the
            // shared handlers below still receive this completion.
            if (!r.entry->active_) break;
            Safely("completion", [&] { handler(*r.entry); });
        }
        auto shared = completeHandlers_;
        for (auto& handler : shared) Safely("completion", [&] { handler(*r.entry); });
    }
}

bool AnimationState::AddEventHandler(EventHandler handler, const Ref<Object>& owner, const std::string& key) {
    if (!handler) return false;
    // A destroyed owner reads as null, just like no owner at all; this flag keeps the two apart.
    bool owned = owner != nullptr;
    std::erase_if(eventHandlers_, [](const Subscription& s) { return s.owned && s.owner == nullptr; });
    if (!key.empty())
        for (const Subscription& s : eventHandlers_)
            if (s.key == key && s.owned == owned && (!owned || s.owner == owner)) return false;
    eventHandlers_.push_back({std::move(handler), owner, owned, key});
    return true;
}

size_t AnimationState::EventHandlerCount() const {
    return size_t(std::count_if(eventHandlers_.begin(), eventHandlers_.end(),
                                [](const Subscription& s) { return !s.owned || s.owner != nullptr; }));
}

// Starts from the setup pose and applies tracks in index order, so where two tracks drive the same
// property the higher one replaces the value without blending. Only local poses are written;
// UpdateWorldTransform must follow before world placements are read.
void AnimationState::Apply(Skeleton& skeleton) const {
    bool any = std::any_of(tracks_.begin(), tracks_.end(), [](const Track& t) { return t.current != nullptr; });
    if (!any) return;
    skeleton.SetBonesToSetupPose();
    const SkeletonData& data = skeleton.Data();
    for (size_t s = 0; s < data.slots.size(); ++s) skeleton.SetSlotAnimationTint(int(s), Color::White());
    auto& bones = skeleton.Bones();
    for (const Track& track : tracks_) {
        const TrackEntryPtr& entry = track.current;
        if (!entry || !entry->animation_ || entry->trackTime_ < 0) continue;
        float t = entry->AnimationTime();
        for (const BoneTimeline& timeline : entry->animation_->bones) {
            const BoneData& setup = data.bones[timeline.bone];
            BonePose& pose = bones[timeline.bone];
            // Position and rotation values are offsets from the setup pose and scales are factors:
            // a setup x of 10 with a value of 3 gives 13, a setup scale of 2 with 0.5 gives 1.
            float v = timeline.curve.Evaluate(t);
            switch (timeline.property) {
                case BoneProperty::X: pose.x = setup.x + v; break;
                case BoneProperty::Y: pose.y = setup.y + v; break;
                case BoneProperty::Rotation: pose.rotation = setup.rotation + v; break;
                case BoneProperty::ScaleX: pose.scaleX = setup.scaleX * v; break;
                case BoneProperty::ScaleY: pose.scaleY = setup.scaleY * v; break;
            }
        }
        for (const SlotTimeline& timeline : entry->animation_->slots) {
            // The tint is read back first because each timeline sets one channel and must keep the
            // others.
            Color tint = skeleton.SlotAnimationTint(timeline.slot);
            float v = timeline.curve.Evaluate(t);
            switch (timeline.property) {
                case SlotProperty::Alpha: tint.a = v; break;
                case SlotProperty::R: tint.r = v; break;
                case SlotProperty::G: tint.g = v; break;
                case SlotProperty::B: tint.b = v; break;
            }
            skeleton.SetSlotAnimationTint(timeline.slot, tint);
        }
    }
}

}  // namespace engine
