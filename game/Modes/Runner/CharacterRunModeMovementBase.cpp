/*
 * Turns the runner's moves into animation, body velocity and sound, with a flag for each move so
 * that asking again does not restart its animation. A move is opened by one call and closed by
 * another: the closing call plays the landing or get-up animation, and only when that ends are the
 * move's flag cleared and the caller's callback run. Both landings share waitJumpdown, which holds
 * off new jumps and vaults until the closing animation is done. Without an animation controller a
 * closing call finishes at once.
 */
#include "Modes/Runner/CharacterRunModeMovementBase.h"

#include <algorithm>

#include "GameTool/Utils.h"
#include "Presentation/Rig/CharacterAnimState.h"
#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"

namespace Modes {

using GameTool::CharacterAnimState;
using GameTool::eSoundName;

void CharacterRunModeMovementBase::Update() {
    if (myBody == nullptr) return;
    float vy = myBody->Velocity().y;
    // Speeds between -0.02 and 0.02 count as neither rising nor falling, so a small jitter such as
    // 0.01 on the ground leaves both flags false.
    isFlying = vy >= 0.02f;
    isFalling = !isFlying && vy <= -0.02f;
}

void CharacterRunModeMovementBase::Sound(eSoundName name) {
    if (audioControl != nullptr) audioControl->ShotAudioClip(name);
}

void CharacterRunModeMovementBase::Idle() {
    if (isIdling) return;
    isIdling = true;
    isRunning = false;
    if (animationControl != nullptr) animationControl->SetAnimation(CharacterAnimState::Idle, true, 1);
}

void CharacterRunModeMovementBase::SetAnimationMove() {
    // The playback speed is worked out only on entering the run, so a change of moveSpeed shows
    // once another move has cleared isRunning.
    if (isRunning) return;
    isJumping = isIdling = false;
    isRunning = true;
    // With the defaults this is 5 / 3, about 1.67 times normal speed; a moveSpeed of 20 would give
    // 6.67 and is held at 5.
    float scale = std::clamp(moveSpeed / timeScaleAnimWithMoveSpeed, 0.f, 5.f);
    if (animationControl != nullptr)
        animationControl->SetAnimationLoopSame(GameTool::Utils::GetRandom(CharacterAnimState::Run), true, scale);
}

void CharacterRunModeMovementBase::JumpWithForce() {
    if (waitJumpdown) return;
    isIdling = isRunning = false;
    // The vertical speed is replaced, not added to, so the take-off is equally strong whether the
    // body was falling or rising.
    if (myBody != nullptr) myBody->SetVelocity({myBody->Velocity().x, jumpForce});
    SetAnimationJumpUp();
    Sound(eSoundName::Jump);
}

void CharacterRunModeMovementBase::SetAnimationJumpUp() {
    if (isJumping) return;
    waitJumpdown = false;
    isRunning = false;
    isJumping = true;
    if (animationControl != nullptr) animationControl->SetAnimationLoopSame(CharacterAnimState::JumpUp, false, 1);
}

void CharacterRunModeMovementBase::JumpWithParkure() {
    if (waitJumpdown) return;
    isIdling = isRunning = false;
    engine::Ref<engine::Transform> t(GetTransform());
    // An earlier tween on this transform would fight the new one over its height.
    engine::Tweens::KillByTarget(t);
    engine::Tweens::DOMoveY(t, t->Position().y + 1, 0.2f).SetEase(engine::Ease::Linear);
    if (myBody != nullptr) {
        // Freezing Y keeps gravity from pulling against the tween. Neither the freeze nor the
        // trigger setting is undone in this class, so whoever ends the vault must restore both.
        myBody->SetVelocity({myBody->Velocity().x, 0});
        myBody->SetConstraints(engine::kFreezePositionY | engine::kFreezeRotation);
    }
    if (myCollider != nullptr) myCollider->SetIsTrigger(true);
    SetAnimationParkure();
    Sound(eSoundName::JumpParkure);
}

void CharacterRunModeMovementBase::SetAnimationParkure() {
    if (isParkuring) return;
    isRunning = false;
    isParkuring = true;
    waitJumpdown = false;
    if (animationControl != nullptr) animationControl->SetAnimationLoopSame(CharacterAnimState::JumpUpParkure, false, 1);
}

void CharacterRunModeMovementBase::Slide() {
    if (isSliding) return;
    isSliding = true;
    isIdling = isRunning = false;
    waitSlideEnd = false;
    if (animationControl != nullptr) {
        engine::Ref<CharacterRunModeMovementBase> self(this);
        animationControl->SetAnimationLoopSame(CharacterAnimState::SlideIn, false, 1, [self] {
            // The slide may have been ended or cleared before SlideIn completes; without these
            // tests the loop would start over the animation that followed.
            if (self != nullptr && self->isSliding && !self->waitSlideEnd && self->animationControl != nullptr)
                self->animationControl->SetAnimationLoopSame(CharacterAnimState::SlideLoop, true, 1);
        });
    }
    RestartRoutine("DelayTimeSlide", DelayTimeSlide());
    Sound(eSoundName::Slide);
}

// Raises endTimeSlide after timeSlide and does no more; the slide goes on until
// SetAnimationSlideEnd is called.
engine::Routine CharacterRunModeMovementBase::DelayTimeSlide() {
    endTimeSlide = false;
    co_await engine::Wait(timeSlide);
    endTimeSlide = true;
}

void CharacterRunModeMovementBase::SetAnimationJumpDown(Callback callback) {
    // A call made while a landing is playing is dropped together with its callback, which then
    // never runs.
    if (waitJumpdown) return;
    waitJumpdown = true;
    engine::Ref<CharacterRunModeMovementBase> self(this);
    auto done = [self, callback] {
        if (self == nullptr) return;
        self->isJumping = false;
        self->waitJumpdown = false;
        if (callback) callback();
    };
    if (animationControl != nullptr) animationControl->SetAnimationLoopSame(CharacterAnimState::JumpDown, false, 2, done);
    else done();
}

void CharacterRunModeMovementBase::SetAnimationParkureEnd(Callback callback) {
    if (waitJumpdown) return;
    // The same flag as in the jump's landing, so neither landing can start during the other.
    waitJumpdown = true;
    engine::Ref<CharacterRunModeMovementBase> self(this);
    auto done = [self, callback] {
        if (self == nullptr) return;
        self->isParkuring = false;
        self->waitJumpdown = false;
        if (callback) callback();
    };
    if (animationControl != nullptr) animationControl->SetAnimationLoopSame(CharacterAnimState::JumpDownParkure, false, 1, done);
    else done();
}

void CharacterRunModeMovementBase::SetAnimationSlideEnd(Callback callback) {
    if (waitSlideEnd) return;
    waitSlideEnd = true;
    // Lowered as the get-up starts, so the spent timer does not ask for a second ending.
    endTimeSlide = false;
    engine::Ref<CharacterRunModeMovementBase> self(this);
    auto done = [self, callback] {
        if (self == nullptr) return;
        self->isSliding = false;
        self->waitSlideEnd = false;
        if (callback) callback();
    };
    if (animationControl != nullptr) animationControl->SetAnimationLoopSame(CharacterAnimState::SlideOut, false, 1, done);
    else done();
}

void CharacterRunModeMovementBase::ClearFlags() {
    isIdling = isRunning = isJumping = isFalling = isFlying = isSliding = isParkuring = false;
    waitJumpdown = false;
    // A timer left over from the abandoned slide would otherwise raise endTimeSlide later. The
    // next Slide resets the two slide flags not cleared here.
    StopRoutine("DelayTimeSlide");
}

}  // namespace Modes
