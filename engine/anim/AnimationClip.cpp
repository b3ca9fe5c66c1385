/*
 * Turns the running time of a state into a time inside the clip, and finds the events that a step
 * of that time passes.
 */
#include "engine/anim/AnimationClip.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {
// A huge step on a very short loop fires the events of the last passes only.
constexpr long kMaxPassesPerStep = 64;
}  // namespace

// A negative length becomes 0 and a loop needs a length above 0, so the divisions by the length
// below never meet zero.
AnimationClip::AnimationClip(std::string name, float duration, bool loop, std::vector<Curve> curves,
                             std::vector<AnimationEvent> events)
    : name_(std::move(name)),
      duration_(std::max(0.f, duration)),
      loop_(loop && duration_ > 0),
      curves_(std::move(curves)),
      events_(std::move(events)) {
    std::stable_sort(events_.begin(), events_.end(), [](auto& a, auto& b) { return a.time < b.time; });
}

double AnimationClip::LocalTime(double stateTime) const {
    if (stateTime <= 0) return 0;
    if (!loop_) return std::min<double>(stateTime, duration_);
    // With a length of 2, time 5 gives 1 and time 4 gives 0, the start of the next pass.
    return std::fmod(stateTime, double(duration_));
}

void AnimationClip::CollectEvents(double from, double to, bool includeFrom,
                                  std::vector<const AnimationEvent*>& out) const {
    if (events_.empty() || to < from) return;
    auto due = [&](double at) { return (at > from || (includeFrom && at >= from)) && at <= to; };
    long first = 0, last = 0;
    if (loop_) {
        // With a length of 0.5, a step from 0.9 to 1.0 covers passes 1 and 2: an end event of pass
        // 1 and a start event of pass 2 both fall on 1.0.
        first = long(std::floor(from / duration_));
        last = long(std::floor(to / duration_));
        first = std::max(first, last - kMaxPassesPerStep);
    }
    for (long pass = first; pass <= last; ++pass)
        for (auto& e : events_)
            if (due(double(pass) * duration_ + e.time)) out.push_back(&e);
}

}  // namespace engine
