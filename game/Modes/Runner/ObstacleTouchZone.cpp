/*
 * Reports the linked obstacle to the level controller as the one touched when a "Player" enters
 * this separate zone, and does nothing without an obstacle.
 */
#include "Modes/Runner/ObstacleTouchZone.h"

#include "Modes/Runner/RunModeLevelController.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Collider2D.h"

namespace Modes {

void ObstacleTouchZone::OnTriggerEnter2D(engine::Collider2D& other) {
    if (obstacle == nullptr || other.GetGameObject()->Tag() != "Player" || !RunModeLevelController::IsInstanceValid()) return;
    RunModeLevelController::Instance()->SetObstacleRunModeCollider(obstacle);
}

}  // namespace Modes
