#include "Monsters/Base/BossColliderAttackController.h"

#include "Night/Crew/CharacterManager.h"
#include "Night/Crew/CharacterStraw.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Collider2D.h"

namespace Monsters {

void BossColliderAttackController::OnTriggerEnter2D(engine::Collider2D& other) {
    if (!canHit || !other.GetGameObject()->CompareTag("Player")) return;
    if (auto straw = other.GetGameObject()->GetComponent<Night::CharacterStraw>()) {
        straw->Caughted();
    } else if (auto crew = other.GetGameObject()->GetComponent<Night::CharacterManager>()) {
        crew->DeadState(bossType, nullptr);
    }
}

}  // namespace Monsters
