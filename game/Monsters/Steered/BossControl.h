#pragma once
#include "GameTool/Screens/SingleJoystick.h"
#include "Monsters/Base/BossManager.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/Light2D.h"

namespace Monsters {

// What sets the player-steered kinds apart.
struct ControlDef {
    bool reachesArm = false;  // aims `ik_Attack` at the target (or at `targetMiss` for nothing)
    bool sinksVictim = true;  // the victim's sorting order goes to -1 at the grab
    int ownSide = 2;          // GameController.typeCharacter of this monster (2 Wobbo, 3 Tessla, 4 Cratey)
};

// A grab-and-carry monster that the player steers with the joystick (or the keyboard axes) and
// strikes with the action button. A warning marker shows while someone is in striking range; a
// hit kills at once and counts toward the monster side's victory; the carry and the drop into a
// vent pipe are the base's.
class BossControl : public BossManager {
public:
    static constexpr float kBoostAnimSpeed = 0.5f;

    ControlDef control;
    engine::Ref<engine::Rigidbody2D> rb2D;
    engine::Ref<engine::GameObject> warningAttack;
    engine::Ref<engine::Transform> ik_Attack;
    engine::Ref<engine::Light2D> lightBodyNormal;
    engine::Ref<GameTool::SingleJoystick> joystick;
    engine::Vector2 move_arrow;
    float minTarget = 0;
    engine::Vector2 targetMiss;

    void Init();
    void CheckDataSkill();
    void GetIndexJoystick();
    void Move_rb2D();
    void CheckTargetAttack();

    void SetAnimation() override;
    void SetAttack() override;
    void GlobalLight_Skill() override;
    void Accelation_Skill() override;
    void MoreTime() override;
    void End_EventAttackExactly() override;
    void WinState() override;
    void LoseState() override;

    bool CanMove() const override { return !isAttack && !isStopMove && !isWin && !isLose; }
    bool WarningShown() const { return warningAttack != nullptr && warningAttack->ActiveSelf(); }

protected:
    void Start() override;
    void Update() override;
    void FixedUpdate() override;

private:
    engine::Routine WaitJoystick();
    void CollectTargets();  // fills lstTargetAttack with the live figures in the box, no wall between
    void ShowWarning(bool show);
    void SetGhost(bool on);
    bool GhostOn() const { return ske_animation != nullptr && ske_animation->GhostTrail(); }
};

}  // namespace Monsters
