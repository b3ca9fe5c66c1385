/*
 * Turns a runner's entry into this trigger into a stun or a death, recording the linked obstacle
 * first.
 */
#include "Modes/Runner/DamageCharacterRunModeController.h"

#include "Modes/Runner/CharacterRunModeBase.h"
#include "Modes/Runner/RunModeHazard.h"
#include "Modes/Runner/RunModeLevelController.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Collider2D.h"

namespace Modes {

void DamageCharacterRunModeController::OnTriggerEnter2D(engine::Collider2D& other) {
    if (other.GetGameObject()->Tag() != "Player") return;
    auto runner = other.GetGameObject()->GetComponent<CharacterRunModeBase>();
    if (runner == nullptr) return;
    if (obstacle != nullptr && RunModeLevelController::IsInstanceValid())
        RunModeLevelController::Instance()->SetObstacleRunModeCollider(obstacle);
    // A call to Dead need not kill, since a shield can absorb it. The killer is named only if
    // isDead turned true during this call.
    bool wasDead = runner->isDead;
    if (isStun) runner->Stun();
    else if (!runner->isStun) runner->Dead(deadType);
    if (!wasDead && runner->isDead) RunModeHazard::NameKiller(*GetGameObject());
}

}  // namespace Modes
