/*
 * Turns a trigger contact into a death or a collapse while canHit is set and the other object is
 * tagged Player.
 */
#include "Monsters/BossColliderAttackController.h"

#include "GameTool/TagName.h"
#include "Night/Crew/CharacterManager.h"
#include "Night/Crew/CharacterStraw.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Collider2D.h"

namespace Monsters {

void BossColliderAttackController::OnTriggerEnter2D(engine::Collider2D& other) {
    engine::GameObject* go = other.GetGameObject();
    if (!canHit || !go->CompareTag(GameTool::TagName::Player)) return;
    // Both components are looked up on the object that owns the collider, not on its parents.
    if (auto straw = go->GetComponent<Night::CharacterStraw>()) straw->Caughted();
    if (auto figure = go->GetComponent<Night::CharacterManager>()) figure->DeadState(bossType, nullptr);
}

}  // namespace Monsters
