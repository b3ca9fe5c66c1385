/*
 * Springs the trap once: ActiveObstacle starts the flash and queues the delayed rise, whose
 * callbacks play the sound as the knives move and set the last state when they stop.
 */
#include "Modes/Runner/KnifeTrapRunModeController.h"

#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"

namespace Modes {

void KnifeTrapRunModeController::ActiveObstacle() {
    ObstacleRunModeBase::ActiveObstacle();
    if (sprung_ || IsDestroyed()) return;
    sprung_ = true;
    if (hazard != nullptr) hazard->SetState("warning");
    // Four passes of 0.075 s fill the 0.3 s warning, and an even number of yoyo passes brings the
    // mark back to its first alpha.
    if (warningMark != nullptr)
        engine::Tweens::DOFade(warningMark, 0.15f, kWarnTime / 4).SetLoops(4, engine::LoopType::Yoyo);
    if (knivesTrans == nullptr) return;
    engine::Ref<KnifeTrapRunModeController> self(this);
    engine::Tweens::DOLocalMoveY(knivesTrans, 0, kRiseTime)
        .SetDelay(kWarnTime)
        .SetEase(engine::Ease::OutBack)
        .OnStart([self] {
            if (self != nullptr) self->PlayAudioStart();
        })
        .OnComplete([self] {
            // If the trap was destroyed during the rise, its "spent" state must not be overwritten
            // with "up".
            if (self != nullptr && self->hazard != nullptr && !self->IsDestroyed()) self->hazard->SetState("up");
        });
}

void KnifeTrapRunModeController::PlayAudioStart() {
    if (audioControl != nullptr) audioControl->ShotAudioClipNoAdd(audioStartName);
}

void KnifeTrapRunModeController::DestroyObject() {
    ObstacleRunModeBase::DestroyObject();
    if (hazard != nullptr) hazard->SetState("spent");
}

}  // namespace Modes
