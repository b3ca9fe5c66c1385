#pragma once
#include <optional>
#include <vector>

#include "engine/anim/AnimatorCondition.h"

namespace engine {

// A way out of a state (or out of any state). It fires when every condition holds and, with an
// exit time, once the state's normalized time has reached it. Transitions are hard switches:
// `duration` is kept from the authored data but no cross-fade is blended.
struct AnimatorTransition {
    static constexpr int kAnyState = -1;

    int from = kAnyState;  // state index, or kAnyState
    int to = 0;
    std::vector<AnimatorCondition> conditions;
    std::optional<float> exitTime;  // normalized time of the source state
    float duration = 0;
    bool canTransitionToSelf = false;  // any-state transitions only
};

}  // namespace engine
