#pragma once
#include <functional>

#include "GameTool/Audio/AudioObjectController.h"
#include "Presentation/Rig/RigAnimationController.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/physics/CapsuleCollider2D.h"
#include "engine/physics/Rigidbody2D.h"

namespace Modes {

class CharacterRunModeBase;

// The runner's animation and body moves: run, idle, jump, vault, slide and their landings.
// Its flags say which move plays; the runner's action machine reads them.
class CharacterRunModeMovementBase : public engine::Behaviour {
public:
    using Callback = std::function<void()>;

    engine::Ref<CharacterRunModeBase> characterRunMode;
    engine::Ref<engine::Rigidbody2D> myBody;
    engine::Ref<engine::CapsuleCollider2D> myCollider;
    engine::Ref<GameTool::RigAnimationController> animationControl;
    engine::Ref<GameTool::AudioObjectController> audioControl;
    bool isIdling = false, isRunning = false, isJumping = false, isFalling = false, isFlying = false,
         isSliding = false, isParkuring = false;
    bool waitJumpdown = false, waitSlideEnd = false, endTimeSlide = false;
    bool isFacingRight = true;
    float moveSpeed = 5;
    float timeScaleAnimWithMoveSpeed = 3;
    float jumpForce = 5;
    float timeSlide = 0.5f;

    void Idle();
    void SetAnimationMove();
    void JumpWithForce();
    // The vault: up 1 unit in 0.2 s, held there and passing through the wall as a trigger.
    void JumpWithParkure();
    void Slide();
    void SetAnimationJumpDown(Callback callback);
    void SetAnimationParkureEnd(Callback callback);
    void SetAnimationSlideEnd(Callback callback);
    // Every move flag from isIdling to waitJumpdown cleared (a revive).
    void ClearFlags();

protected:
    void Update() override;

private:
    void SetAnimationJumpUp();
    void SetAnimationParkure();
    void Sound(GameTool::eSoundName name);
    engine::Routine DelayTimeSlide();
};

}  // namespace Modes
