#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Vector2.h"
#include "engine/physics/Rigidbody2D.h"

namespace Modes {

// Moves a mode character's body by velocity and jumps it by impulse, at the speeds its stats
// give (the current values may be changed for a while and reset).
class CharacterMovementBase : public engine::Behaviour {
public:
    engine::Ref<engine::Rigidbody2D> myBody;
    float originalMoveSpeed = 1;
    float currentMoveSpeed = 1;
    float originalJumpForce = 1;
    float currentJumpForce = 1;

    void SetupComponent(engine::Ref<engine::Rigidbody2D> body) { myBody = std::move(body); }
    virtual void SetupStart() {}
    virtual void MoveWithVectorDirection(engine::Vector2 direction);
    virtual void MoveWithHorizontalDirection(float horizontal);
    virtual void MoveWithVerticalDirection(float vertical);
    virtual void Jump();
    virtual void JumpWithDirection(engine::Vector2 force);

    void SetupStats(float moveSpeed, float jumpForce);
    void ResetCurrentSpeed() { currentMoveSpeed = originalMoveSpeed; }
    void ResetCurrentJumpForce() { currentJumpForce = originalJumpForce; }
    void SetOriginalMoveSpeed(float value) { originalMoveSpeed = value; }
    void SetCurrentMoveSpeed(float value) { currentMoveSpeed = value; }
    void SetOriginalJumpForce(float value) { originalJumpForce = value; }
    void SetCurrentJumpForce(float value) { currentJumpForce = value; }

protected:
    void Start() override { SetupStart(); }
};

}  // namespace Modes
