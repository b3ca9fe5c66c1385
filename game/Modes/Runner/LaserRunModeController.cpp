/*
 * Fires the gate once when a "Player" crosses it. CheckActiveLaser shuts the trigger and shows the
 * warning, and a timed routine then lights the beams. On a fixed gate the same routine puts them
 * out; on a rotating one the end of the sweep does.
 */
#include "Modes/Runner/LaserRunModeController.h"

#include "GameTool/Palette.h"
#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"

namespace Modes {

void LaserRunModeController::SetupStart() {
    if (isCanRotate && childRotate != nullptr) childRotate->SetLocalRotation(startRotate);
}

void LaserRunModeController::OnTriggerEnter2D(engine::Collider2D& other) {
    // The base handler is not called, so crossing the gate does not record it as the obstacle last
    // touched.
    if (other.GetGameObject()->Tag() == "Player") CheckActiveLaser();
}

void LaserRunModeController::CheckActiveLaser() {
    SetActiveCollider(false);
    Warn();
    if (isCanRotate) {
        RestartRoutine("DelayTimeActiveLaserRotate", DelayTimeActiveLaserRotate());
        if (childRotate == nullptr) return;
        engine::Tweens::KillByTarget(childRotate);
        engine::Ref<LaserRunModeController> self(this);
        // The sweep starts with the warning, not with the beams: 90 degrees at 25 per second takes
        // 3.6 s, lit from 0.5 s on. It must last longer than timeActiveLaser, or the beams would
        // be lit after DisableLaser had run.
        engine::Tweens::DOLocalRotate(childRotate, endRotate, speedRotate)
            .SetSpeedBased(true)
            .SetEase(engine::Ease::InOutQuad)
            .OnComplete([self] {
                if (self != nullptr) self->DisableLaser();
            });
        return;
    }
    RestartRoutine("DelayTimeDisableLaser", DelayTimeDisableLaser());
}

engine::Routine LaserRunModeController::DelayTimeActiveLaserRotate() {
    co_await engine::Wait(timeActiveLaser);
    ActiveLaser();
}

engine::Routine LaserRunModeController::DelayTimeDisableLaser() {
    co_await engine::Wait(timeActiveLaser);
    ActiveLaser();
    co_await engine::Wait(delayTimeDisableLaser);
    DisableLaser();
}

void LaserRunModeController::ActiveLaser() {
    if (hazard != nullptr) hazard->SetState("firing");
    for (auto& laser : listLaser)
        if (laser != nullptr) laser->StartLaser();
}

void LaserRunModeController::DisableLaser() {
    if (hazard != nullptr) hazard->SetState("spent");
    for (auto& laser : listLaser)
        if (laser != nullptr) laser->StopLaser();
    if (emitterMark != nullptr) {
        // The warning's fade loops without end and would go on changing the alpha of the grey
        // mark.
        engine::Tweens::KillByTarget(emitterMark);
        emitterMark->SetColor(GameTool::Palette::Grey);
    }
}

void LaserRunModeController::Warn() {
    if (hazard != nullptr) hazard->SetState("warning");
    if (emitterMark == nullptr) return;
    emitterMark->SetColor(GameTool::Palette::Red);
    engine::Tweens::DOFade(emitterMark, 0.3f, 0.1f).SetLoops(-1, engine::LoopType::Yoyo);
}

}  // namespace Modes
