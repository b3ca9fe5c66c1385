#pragma once
#include <cstdint>
#include <utility>
#include <vector>

#include "engine/core/Ref.h"

namespace engine {

class Collider2D;

enum class TriggerPhase { Enter, Stay, Exit };

// One trigger report: the pair (first has the lower creation index) and what happened to it.
struct TriggerEvent {
    Ref<Collider2D> first, second;
    TriggerPhase phase;
};

// Our own trigger bookkeeping: after each step it finds every overlapping pair where at least one
// collider is a trigger and at least one has a body, whatever the body types, by Box2D's broad
// phase (its sensor contacts for pairs with a dynamic body, our box queries for the others, which
// Box2D never pairs) and our exact shape test at the placement after the step, and compares the
// set with the previous step's to make enters, stays and exits, in pair order.
class TriggerTracker {
public:
    // The events of this step; the pair set becomes the new one. Besides Box2D's contacts it needs
    // the colliders in the world that are not on a dynamic body: the triggers among them, and
    // those on a kinematic or static body.
    std::vector<TriggerEvent> Update(const std::vector<Collider2D*>& triggers, const std::vector<Collider2D*>& onBodies);
    // Forgets the collider's pairs and returns them as exits (it is leaving the world).
    std::vector<TriggerEvent> Remove(const Collider2D& collider);
    size_t PairCount() const { return pairs_.size(); }
    void Clear() { pairs_.clear(); }

private:
    struct Pair {
        uint64_t firstId, secondId;
        Ref<Collider2D> first, second;
        bool operator<(const Pair& o) const { return firstId != o.firstId ? firstId < o.firstId : secondId < o.secondId; }
        bool operator==(const Pair& o) const { return firstId == o.firstId && secondId == o.secondId; }
    };
    void FindContactPairs();
    void FindOtherPairs(const std::vector<Collider2D*>& triggers, const std::vector<Collider2D*>& onBodies);
    void Add(Collider2D* x, Collider2D* y);

    std::vector<Pair> pairs_;
    std::vector<Pair> found_;  // reused each step
};

}  // namespace engine
