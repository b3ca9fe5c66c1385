#pragma once
#include "Data/BossType.h"
#include "engine/core/Behaviour.h"
#include "engine/physics/ICollisionHandler2D.h"

namespace Monsters {

// A deadly hit box on a trigger collider: while it can hit, a crew figure entering it dies (with
// this box's kind as the killer) and a straw doll entering it collapses.
class BossColliderAttackController : public engine::Behaviour, public engine::ICollisionHandler2D {
public:
    GameTool::BossType bossType = GameTool::BossType::None;
    bool canHit = true;

    void SetCanHit(bool value) { canHit = value; }

    void OnTriggerEnter2D(engine::Collider2D& other) override;
};

}  // namespace Monsters
