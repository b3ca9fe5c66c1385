#pragma once
#include <cstdint>
#include <utility>
#include <vector>

#include "engine/core/Ref.h"

namespace engine {

class Collider2D;

enum class OverlapPhase { Enter, Stay, Exit };

// One report: the pair (first has the lower creation index) and what happened to it.
struct OverlapEvent {
    Ref<Collider2D> first, second;
    OverlapPhase phase;
};

// Our own overlap bookkeeping for the pairs Box2D does not report as we want them: each step it
// gathers the overlapping pairs, found by Box2D's broad phase (its sensor contacts, or our box
// queries for the pairs Box2D never makes) and our exact shape test at the placement after the
// step, and compares the set with the previous step's to make enters, stays and exits, in pair
// order. The physics world keeps one for triggers and one for the solid pairs without a dynamic
// body whose bodies asked for them.
class OverlapTracker {
public:
    // Whether a pair found by a query from `origin` counts (the layer matrix is checked besides).
    using Qualifies = bool (*)(const Collider2D& origin, const Collider2D& other);

    // Starts a step's gathering.
    void Begin() { found_.clear(); }
    // The overlapping pairs among Box2D's contacts that have a sensor.
    void AddSensorContacts();
    // The overlapping pairs of each origin with the colliders off dynamic bodies that its shapes'
    // boxes meet and that `qualifies`.
    void AddQueried(const std::vector<Collider2D*>& origins, Qualifies qualifies);
    // The events of this step; the gathered set becomes the new one.
    std::vector<OverlapEvent> Finish();

    // Forgets the collider's pairs and returns them as exits (it is leaving the world).
    std::vector<OverlapEvent> Remove(const Collider2D& collider);
    size_t PairCount() const { return pairs_.size(); }
    void Clear() { pairs_.clear(), found_.clear(); }

private:
    struct Pair {
        uint64_t firstId, secondId;
        Ref<Collider2D> first, second;
        bool operator<(const Pair& o) const { return firstId != o.firstId ? firstId < o.firstId : secondId < o.secondId; }
        bool operator==(const Pair& o) const { return firstId == o.firstId && secondId == o.secondId; }
    };
    void Add(Collider2D* x, Collider2D* y);

    std::vector<Pair> pairs_;
    std::vector<Pair> found_;  // reused each step
};

}  // namespace engine
