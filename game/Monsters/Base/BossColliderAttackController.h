#pragma once
#include "Data/Types/BossType.h"
#include "engine/core/Behaviour.h"
#include "engine/physics/ICollisionHandler2D.h"

namespace Monsters {

// The hit collider of a monster's hand: while `canHit` is set, a figure tagged "Player" that
// enters it is killed (a straw doll collapses instead).
class BossColliderAttackController : public engine::Behaviour, public engine::ICollisionHandler2D {
public:
    GameTool::BossType bossType = GameTool::BossType::KrondoBrontHand;
    bool canHit = false;

    void OnTriggerEnter2D(engine::Collider2D& other) override;
};

}  // namespace Monsters
