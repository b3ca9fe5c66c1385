#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/core/Vector2.h"

namespace GameTool {

// Aims a jump's smoke plume at a point.
class SmokeJumpUpController : public engine::Behaviour {
public:
    engine::Ref<engine::Transform> smokeRotateTrans;

    // Turns the smoke so that it points from its local position at the target: a target straight
    // above gives 0 degrees, one to the right -90. Without a smoke transform it logs and does nothing.
    void SetRotateSmoke(engine::Vector2 target);
};

}  // namespace GameTool
