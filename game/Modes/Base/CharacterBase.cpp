/*
 * Runs a character's states, health and movement requests for subclasses that fill in the hooks.
 * ChangeState stores the state and fires its entry hook, and Update fires the per-frame hook of
 * whatever state is stored. Health changes go through SetCurrentHealth, which clamps the value and
 * refreshes the UI hook. Hit ends either in Dead or in a timed spell of invulnerability that
 * canHit reads. Movement calls are forwarded to the movement component once the matching can...
 * check passes.
 */
#include "Modes/Base/CharacterBase.h"

#include <algorithm>

#include "engine/core/GameObject.h"

namespace Modes {

// Has to run before SetupStart: ApplyStats skips the speeds while characterMovement is empty. The
// body is looked up first because the movement component is handed it here. Sound and rig are
// taken from the object itself when present, and from its children otherwise.
void CharacterBase::AutoReferences() {
    auto* go = GetGameObject();
    myBody = go->GetComponent<engine::Rigidbody2D>();
    characterMovement = go->GetComponent<CharacterMovementBase>();
    if (characterMovement != nullptr) characterMovement->SetupComponent(myBody);
    audioController = go->GetComponent<GameTool::AudioObjectController>();
    if (audioController == nullptr) audioController = go->GetComponentInChildren<GameTool::AudioObjectController>(true);
    rigAnimationController = go->GetComponent<GameTool::RigAnimationController>();
    if (rigAnimationController == nullptr)
        rigAnimationController = go->GetComponentInChildren<GameTool::RigAnimationController>(true);
}

// SetupStats overwrites both the original and the current speeds, so a temporary speed change ends
// here too.
void CharacterBase::ApplyStats() {
    if (characterMovement != nullptr) characterMovement->SetupStats(characterStats.moveSpeed, characterStats.jumpForce);
    SetCurrentHealth(characterStats.maxHealth);
}

void CharacterBase::SetupStart() { ApplyStats(); }

void CharacterBase::ResetAll() { ApplyStats(); }

void CharacterBase::Move(engine::Vector2 direction) {
    if (canMove() && characterMovement != nullptr) characterMovement->MoveWithVectorDirection(direction);
}

void CharacterBase::MoveHorizontal(float horizontal) {
    if (canMove() && characterMovement != nullptr) characterMovement->MoveWithHorizontalDirection(horizontal);
}

void CharacterBase::MoveVertical(float vertical) {
    if (canMove() && characterMovement != nullptr) characterMovement->MoveWithVerticalDirection(vertical);
}

void CharacterBase::Jump() {
    if (canJump() && characterMovement != nullptr) characterMovement->Jump();
}

// With health 3, damage 1 leaves 2 and starts the invulnerability, while damage 5 is cut to 3,
// reaches 0 and calls Dead. CharacterState::Hit is not entered here.
void CharacterBase::Hit(int damage) {
    if (!canHit()) return;
    AddCurrentHealth(-std::min(damage, currentHealth));
    if (currentHealth <= 0) {
        Dead();
        return;
    }
    RestartRoutine("DelayTimeInvolable", DelayTimeInvolable());
}

// canHit is false from the first line until the wait ends, 0.5 seconds with the default stats.
engine::Routine CharacterBase::DelayTimeInvolable() {
    isInviolable = true;
    co_await engine::Wait(characterStats.inviolableTime);
    isInviolable = false;
}

// The stop comes before the state change, so a routine started by the DeadState hook is not
// stopped with the old ones.
void CharacterBase::Dead() {
    StopAllRoutines();
    ChangeState(CharacterState::Dead);
}

// currentState is written before the hook runs because StateNormal switches on it. Passing isReset
// replays the entry hook of the state the character is already in.
void CharacterBase::ChangeState(CharacterState state, bool isReset) {
    if (!isReset && state == currentState) return;
    currentState = state;
    StateNormal();
}

void CharacterBase::StateNormal() {
    switch (currentState) {
        case CharacterState::Idle: IdleState(); break;
        case CharacterState::Move: MoveState(); break;
        case CharacterState::Jump: JumpState(); break;
        case CharacterState::Hit: HitState(); break;
        case CharacterState::Dead: DeadState(); break;
        case CharacterState::Victory: VictoryState(); break;
        case CharacterState::Lose: LoseState(); break;
        case CharacterState::Pose: PoseState(); break;
        case CharacterState::Scare: ScareState(); break;
        case CharacterState::None: break;
    }
}

// If an update hook changes the state, the new entry hook runs at once, but the new update hook
// waits for the next call.
void CharacterBase::StateUpdate() {
    switch (currentState) {
        case CharacterState::Idle: IdleStateUpdate(); break;
        case CharacterState::Move: MoveStateUpdate(); break;
        case CharacterState::Jump: JumpStateUpdate(); break;
        case CharacterState::Hit: HitStateUpdate(); break;
        case CharacterState::Dead: DeadStateUpdate(); break;
        case CharacterState::Victory: VictoryStateUpdate(); break;
        case CharacterState::Lose: LoseStateUpdate(); break;
        case CharacterState::Pose: PoseStateUpdate(); break;
        case CharacterState::Scare: ScareStateUpdate(); break;
        case CharacterState::None: break;
    }
}

void CharacterBase::SetCurrentHealth(int value) {
    // std::clamp needs a lower bound no greater than the upper one, so a negative maxHealth is
    // treated as 0.
    currentHealth = std::clamp(value, 0, std::max(characterStats.maxHealth, 0));
    UpdateHealthUI();
}

// The maximum grows first, or the clamp would swallow the gain: at 3 of 3, adding 2 gives 5 of 5,
// while the reverse order would stop at 3.
void CharacterBase::AddMaxHealth(int value) {
    characterStats.maxHealth += value;
    AddCurrentHealth(value);
}

void CharacterBase::AddCurrentHealth(int value) { SetCurrentHealth(currentHealth + value); }

// Changes only the current speed; ResetMoveSpeed brings back the one from the stats.
void CharacterBase::ChangeMoveSpeed(float value) {
    if (characterMovement != nullptr) characterMovement->SetCurrentMoveSpeed(value);
}

void CharacterBase::ChangeJumpForce(float value) {
    if (characterMovement != nullptr) characterMovement->SetCurrentJumpForce(value);
}

void CharacterBase::ResetMoveSpeed() {
    if (characterMovement != nullptr) characterMovement->ResetCurrentSpeed();
}

void CharacterBase::ResetJumpForce() {
    if (characterMovement != nullptr) characterMovement->ResetCurrentJumpForce();
}

engine::Vector2 CharacterBase::CurrentVelocity() const { return myBody != nullptr ? myBody->Velocity() : engine::Vector2{}; }

void CharacterBase::SetVelocity(engine::Vector2 velocity) {
    if (myBody != nullptr) myBody->SetVelocity(velocity);
}

void CharacterBase::SetGravityScale(float scale) {
    if (myBody != nullptr) myBody->SetGravityScale(scale);
}

void CharacterBase::SetConstraints(bool freezeX, bool freezeY, bool freezeRotation) {
    if (myBody == nullptr) return;
    // Starts from no flags, so an axis passed as false is released even if an earlier call froze
    // it.
    uint32_t flags = engine::kFreezeNone;
    if (freezeX) flags |= engine::kFreezePositionX;
    if (freezeY) flags |= engine::kFreezePositionY;
    if (freezeRotation) flags |= engine::kFreezeRotation;
    myBody->SetConstraints(flags);
}

}  // namespace Modes
