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
    static constexpr int kPlayerLane = 5;
    static constexpr float kFirstLaneY = -0.6f;
    static constexpr float kDollScale = 2.4f;
    static constexpr engine::Vector2 kMouth{-0.4f, 2.3f};  // where the tongue leaves the doll

    static void Build(const engine::Ref<RglLevelController>& level, const RedLightRules& rules);
    // The height of the field's middle, which the camera keeps.
    static float MiddleY(const RedLightRules& rules);
};

}  // namespace Modes
