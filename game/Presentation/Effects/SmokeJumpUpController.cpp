/*
 * Turns a smoke transform towards a point that is measured in the same space as the transform's
 * local position.
 */
#include "Presentation/Effects/SmokeJumpUpController.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Mathf.h"

namespace GameTool {

void SmokeJumpUpController::SetRotateSmoke(engine::Vector2 target) {
    engine::Transform* smoke = smokeRotateTrans.Get();
    if (!smoke) {
        engine::Log::Warning("SmokeJumpUpController on " + GetGameObject()->Name() + " has no smoke transform");
        return;
    }
    engine::Vector3 p = smoke->LocalPosition();
    // atan2 gives 90 degrees for straight up, so taking off 90 makes up the zero direction.
    float angle = std::atan2(target.y - p.y, target.x - p.x) * engine::Mathf::Rad2Deg - 90.f;
    smoke->SetRotation(angle);
}

}  // namespace GameTool
