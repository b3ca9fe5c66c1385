/*
 * Turns movement requests into velocities, and jumps into impulses, on the body supplied through
 * SetupComponent; without a body they do nothing.
 */
#include "Modes/Base/CharacterMovementBase.h"

namespace Modes {

void CharacterMovementBase::MoveWithVectorDirection(engine::Vector2 direction) {
    if (myBody != nullptr) myBody->SetVelocity(direction * currentMoveSpeed);
}

void CharacterMovementBase::MoveWithHorizontalDirection(float horizontal) {
    if (myBody == nullptr) return;
    // Keeps the vertical velocity, so walking does not cancel a jump or a fall.
    myBody->SetVelocity({currentMoveSpeed * horizontal, myBody->Velocity().y});
}

void CharacterMovementBase::MoveWithVerticalDirection(float vertical) {
    if (myBody == nullptr) return;
    myBody->SetVelocity({myBody->Velocity().x, currentMoveSpeed * vertical});
}

void CharacterMovementBase::Jump() { JumpWithDirection({0, currentJumpForce}); }

void CharacterMovementBase::JumpWithDirection(engine::Vector2 force) {
    if (myBody != nullptr) myBody->AddForce(force, true);
}

// Sets the original values along with the current ones, so later resets return to these numbers.
void CharacterMovementBase::SetupStats(float moveSpeed, float jumpForce) {
    originalMoveSpeed = currentMoveSpeed = moveSpeed;
    originalJumpForce = currentJumpForce = jumpForce;
}

}  // namespace Modes
