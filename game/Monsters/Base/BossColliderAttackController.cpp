/*
 * Turns a trigger contact into a kill or a collapse, depending on what MonsterNight's prey view
 * says the figure is.
 */
#include "Monsters/Base/BossColliderAttackController.h"

#include "Monsters/Base/MonsterNight.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Collider2D.h"

namespace Monsters {

void BossColliderAttackController::OnTriggerEnter2D(engine::Collider2D& other) {
    // canHit is read only at entry, so setting it does not strike a figure already inside.
    if (!canHit || !other.GetGameObject()->CompareTag("Player")) return;
    const auto& prey = MonsterNight::Prey();
    engine::GameObject& go = *other.GetGameObject();
    switch (prey.KindOf(go)) {
        case MonsterNight::PreyKind::Straw: prey.KnockDown(go); break;
        case MonsterNight::PreyKind::Crew: prey.Kill(go, bossType, nullptr); break;
        case MonsterNight::PreyKind::None: break;
    }
}

}  // namespace Monsters
