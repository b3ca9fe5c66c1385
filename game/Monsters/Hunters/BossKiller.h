#pragma once
#include "Monsters/Hunters/BossHunter.h"

namespace Monsters {

// What sets the kill-in-place kinds apart.
struct KillDef {
    GameTool::eSoundName runSound = GameTool::eSoundName::None;   // each time it starts running
    GameTool::eSoundName killSound = GameTool::eSoundName::None;  // after a blow inside the window
    GameTool::eSoundName loseSound = GameTool::eSoundName::None;  // when the night is lost
    engine::Vector2 hitWindow{2.5f, 1.2f};  // largest distance in x and y at the blow
};

// A monster that kills where it stands and walks on after every strike. The victim dies only if
// it is still inside the hit window around the monster at the moment of the blow.
class BossKiller : public BossHunter {
public:
    KillDef kill;

    void SetAttack() override;
    void SetAnimation() override;
    // The blow, called by an animation event of the attack state.
    void AttackState() override;
    void End_EventAttackExactly() override;
    void End_EventAttackSlip() override;
    void LoseState() override;

protected:
    // Walking, running and standing (the part of SetAnimation the three kinds share).
    void SetMoveAnimation();
    virtual void PlayBlowSound() {}
    // The victim's death: its sorting order goes to -1, then DeadState with the caught point.
    void Kill(engine::Transform& target);
};

}  // namespace Monsters
