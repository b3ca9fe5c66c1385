#pragma once
#include "GameTool/Audio/AudioObjectController.h"
#include "Modes/Base/CharacterMovementBase.h"
#include "Modes/Base/CharacterState.h"
#include "Modes/Base/CharacterStats.h"
#include "Presentation/Rig/RigAnimationController.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/physics/Rigidbody2D.h"

namespace Modes {

// A mode character: a small state machine (entry and per-frame hook per state), health with a
// short invulnerability after a hit, and moves through its movement component. Subclasses fill
// in the state hooks they need.
class CharacterBase : public engine::Behaviour {
public:
    engine::Ref<engine::Rigidbody2D> myBody;
    CharacterStats characterStats;
    engine::Ref<GameTool::RigAnimationController> rigAnimationController;
    engine::Ref<GameTool::AudioObjectController> audioController;
    engine::Ref<CharacterMovementBase> characterMovement;
    CharacterState currentState = CharacterState::None;
    bool canCheckHit = true;
    bool isInviolable = false;
    int currentHealth = 1;
    bool canCheckMove = true;
    bool canCheckJump = true;

    virtual bool canHit() const { return canCheckHit && currentState != CharacterState::Dead && !isInviolable; }
    virtual bool canMove() const { return canCheckMove && currentState != CharacterState::Dead; }
    virtual bool canJump() const { return canCheckJump && currentState != CharacterState::Dead; }

    // Wires the body, the movement component (given the same body), the sound source and the
    // skeleton from the object or its children.
    virtual void AutoReferences();
    virtual void SetupStart();
    virtual void ResetAll();
    virtual void Move(engine::Vector2 direction);
    virtual void MoveHorizontal(float horizontal);
    virtual void MoveVertical(float vertical);
    virtual void Jump();
    virtual void JumpRelease() {}
    // Takes min(damage, health); at 0 the character dies, otherwise it is untouchable for
    // inviolableTime seconds.
    virtual void Hit(int damage);
    virtual void UpdateHealthUI() {}
    // Stops every routine first, so that a pending end of invulnerability never runs after it.
    virtual void Dead();
    virtual void Revive() { ResetAll(); }
    // Enters `state` (its entry hook runs) when it differs from the current one or `isReset`.
    virtual void ChangeState(CharacterState state, bool isReset = false);
    virtual void StateNormal();
    virtual void StateUpdate();

    virtual void IdleState() {}
    virtual void IdleStateUpdate() {}
    virtual void MoveState() {}
    virtual void MoveStateUpdate() {}
    virtual void JumpState() {}
    virtual void JumpStateUpdate() {}
    virtual void HitState() {}
    virtual void HitStateUpdate() {}
    virtual void DeadState() {}
    virtual void DeadStateUpdate() {}
    virtual void VictoryState() {}
    virtual void VictoryStateUpdate() {}
    virtual void LoseState() {}
    virtual void LoseStateUpdate() {}
    virtual void PoseState() {}
    virtual void PoseStateUpdate() {}
    virtual void ScareState() {}
    virtual void ScareStateUpdate() {}

    void SetCharacterStats(const CharacterStats& stats) { characterStats = stats; }
    void SetCurrentHealth(int value);
    void ResetCurrentHealth() { SetCurrentHealth(characterStats.maxHealth); }
    void SetMaxHealth(int value) { characterStats.maxHealth = value; }
    void AddMaxHealth(int value);
    void AddCurrentHealth(int value);
    void SetCheckMove(bool value) { canCheckMove = value; }
    void SetCheckJump(bool value) { canCheckJump = value; }
    void SetCheckHit(bool value) { canCheckHit = value; }
    void ChangeMoveSpeed(float value);
    void ChangeJumpForce(float value);
    void ResetMoveSpeed();
    void ResetJumpForce();
    engine::Vector2 CurrentVelocity() const;
    void SetVelocity(engine::Vector2 velocity);
    void SetGravityScale(float scale);
    // Freezes position x, position y and rotation as asked.
    void SetConstraints(bool freezeX, bool freezeY, bool freezeRotation);

protected:
    void Start() override { SetupStart(); }
    void Update() override { StateUpdate(); }

private:
    // Applies the stats: the movement's speeds, then full health.
    void ApplyStats();
    engine::Routine DelayTimeInvolable();
};

}  // namespace Modes
