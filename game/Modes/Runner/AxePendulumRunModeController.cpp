/*
 * Swings an axe between two mirrored angles, where the end of one swing starts the next.
 */
#include "Modes/Runner/AxePendulumRunModeController.h"

#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"

namespace Modes {

void AxePendulumRunModeController::SetupStart() {
    ObstacleRunModeBase::SetupStart();
    if (childRotateTrans != nullptr) childRotateTrans->SetLocalRotation(rotateZ);
}

void AxePendulumRunModeController::StartActive() {
    if (childRotateTrans == nullptr) return;
    // Entering the trigger again restarts the swing toward the same side, so the old tween must go
    // or two would chain.
    engine::Tweens::KillByTarget(childRotateTrans);
    if (audioControl != nullptr) audioControl->ShotAudioClipNoAdd(GameTool::eSoundName::SwordFast);
    if (hazard != nullptr) hazard->SetState("swinging");
    engine::Ref<AxePendulumRunModeController> self(this);
    // With the defaults the first target is -40, then 40: 80 degrees at 50 per second, about 1.6
    // seconds.
    engine::Tweens::DOLocalRotate(childRotateTrans, -(rotateZ * direction), speedRotate)
        .SetSpeedBased(true)
        .SetEase(engine::Ease::InOutQuad)
        .OnComplete([self] {
            if (self == nullptr) return;
            self->direction = -self->direction;
            self->StartActive();
        });
}

void AxePendulumRunModeController::OnTriggerEnter2D(engine::Collider2D& other) {
    if (other.GetGameObject()->Tag() == "Player") StartActive();
}

}  // namespace Modes
