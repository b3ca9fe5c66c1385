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
// collider is a trigger and at least one has a body (whatever the body types; Box2D itself only
// pairs sensors with dynamic bodies), by the broad phase and the exact shape test, and compares
// the set with the previous step's to make enters, stays and exits, in pair order.
class TriggerTracker {
public:
    // The events of this step; the pair set becomes the new one.
    std::vector<TriggerEvent> Update(const std::vector<Collider2D*>& colliders);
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
    void FindPairs(const std::vector<Collider2D*>& colliders);

    std::vector<Pair> pairs_;
    std::vector<Pair> found_;  // reused each step
};

}  // namespace engine
