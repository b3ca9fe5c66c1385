#pragma once
#include <string>
#include <vector>

#include "engine/anim/AnimationCurve.h"
#include "engine/anim/AnimationEvent.h"

namespace engine {

// A clip of a controller: its length, whether it loops, the property curves it drives and the
// events it fires. Curves name their target by a '/'-separated path of child names below the
// animator's object ("" is the object itself) and a property "Component.property".
class AnimationClip {
public:
    struct Curve {
        std::string path;
        std::string property;
        AnimationCurve curve;
    };

    AnimationClip(std::string name, float duration, bool loop, std::vector<Curve> curves,
                  std::vector<AnimationEvent> events);

    const std::string& Name() const { return name_; }
    float Duration() const { return duration_; }
    // A clip of length zero never loops.
    bool Loop() const { return loop_; }
    const std::vector<Curve>& Curves() const { return curves_; }
    // In time order (authored order among equal times).
    const std::vector<AnimationEvent>& Events() const { return events_; }

    // The time inside the clip for a time since the state was entered.
    double LocalTime(double stateTime) const;
    // The events due in the state-time span (from, to], or [from, to] with includeFrom, pass by
    // pass in time order. On a loop the end event of a pass comes before the start event of the next.
    void CollectEvents(double from, double to, bool includeFrom, std::vector<const AnimationEvent*>& out) const;

private:
    std::string name_;
    float duration_;
    bool loop_;
    std::vector<Curve> curves_;
    std::vector<AnimationEvent> events_;
};

}  // namespace engine
