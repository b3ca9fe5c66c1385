#pragma once
#include "Modes/RedLight/RedLightRules.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/core/Vector2.h"

namespace Modes {

class RglLevelController;

// Builds the red-light field under the level: the floor with its start and finish lines, the
// finish trigger, the overlay that shows whether the doll looks, the walkers in their lanes
// (the player in the middle one) and the doll with its beams, and hands them to the level.
class RglField {
public:
    static constexpr int kPlayerLane = 4;
    static constexpr float kFirstLaneY = -0.6f;
    static constexpr float kWalkerScale = 0.55f;
    static constexpr float kDollScale = 1.1f;
    static constexpr engine::Vector2 kMouth{-0.2f, 1.05f};  // where the tongue leaves the doll

    static void Build(const engine::Ref<RglLevelController>& level, const RedLightRules& rules);
    // The middle of the field, which the camera looks at.
    static float MiddleY(const RedLightRules& rules);
    static float MiddleX(const RedLightRules& rules) { return (rules.startX + rules.finishX) / 2 + 0.7f; }
};

}  // namespace Modes
