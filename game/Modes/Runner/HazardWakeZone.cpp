/*
 * Wakes the linked obstacle, the linked object or both on the first "Player" entry; woken_ is
 * never reset, so later entries do nothing.
 */
#include "Modes/Runner/HazardWakeZone.h"

#include "Modes/Runner/ObstacleRunModeBase.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Collider2D.h"

namespace Modes {

void HazardWakeZone::OnTriggerEnter2D(engine::Collider2D& other) {
    if (woken_ || other.GetGameObject()->Tag() != "Player") return;
    woken_ = true;
    if (obstacle != nullptr) obstacle->ActiveObstacle();
    if (wake != nullptr) wake->SetActive(true);
}

}  // namespace Modes
