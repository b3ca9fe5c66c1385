/*
 * Repeats a cycle of wait, warning, burst and idle. DelayTimeShowFlame times the wait and starts
 * the burst, BurstWindow opens and shuts the damage collider on its own clock, and the end of the
 * attack animation calls BurstEnded, which starts the next wait. DestroyObject breaks the cycle by
 * stopping the routines and setting the destroyed mark that BurstEnded tests.
 */
#include "Modes/Runner/FlameSewerModeRunController.h"

#include <algorithm>

#include "engine/core/GameObject.h"

namespace Modes {

void FlameSewerModeRunController::SetupStart() {
    ObstacleRunModeBase::SetupStart();
    if (animationControl != nullptr) {
        engine::Ref<FlameSewerModeRunController> self(this);
        animationControl->SetAnimationStateEvent(self, [self](engine::TrackEntry&, const engine::RigEvent& e) {
            if (self != nullptr) self->HandleAnimationStateEvent(e.name);
        });
        animationControl->SetAnimation("idle", true, 1);
    }
    ShowFlame();
}

void FlameSewerModeRunController::ShowFlame() { RestartRoutine("DelayTimeShowFlame", DelayTimeShowFlame()); }

engine::Routine FlameSewerModeRunController::DelayTimeShowFlame() {
    // The two waits add up to timeBetweenAttack: 2 s gives 1.6 and then 0.4, while 0.3 s gives 0
    // and then 0.3, all of it warning.
    co_await engine::Wait(std::max(0.f, timeBetweenAttack - kWarnTime));
    Glow(true);
    if (hazard != nullptr) hazard->SetState("warning");
    co_await engine::Wait(std::min(kWarnTime, timeBetweenAttack));
    if (hazard != nullptr) hazard->SetState("burst");
    if (audioControl != nullptr) audioControl->ShotAudioClipNoAdd(GameTool::eSoundName::Flame);
    // The zone opens 0.1 s into the burst and shuts at 0.6 s, however long the animation lasts.
    RestartRoutine("BurstWindow", BurstWindow());
    engine::Ref<FlameSewerModeRunController> self(this);
    if (animationControl != nullptr)
        animationControl->SetAnimationLoopSame("attack", false, 1, [self] {
            if (self != nullptr) self->BurstEnded();
        });
}

engine::Routine FlameSewerModeRunController::BurstWindow() {
    co_await engine::Wait(kOpenAfter);
    AttackEvent();
    co_await engine::Wait(kOpenFor);
    EndAttackEvent();
}

void FlameSewerModeRunController::BurstEnded() {
    // The attack animation can end after the grate was destroyed; going on would start a new
    // cycle.
    if (IsDestroyed()) return;
    Glow(false);
    if (hazard != nullptr) hazard->SetState("idle");
    if (animationControl != nullptr) animationControl->SetAnimationLoopSame("idle", true, 1);
    ShowFlame();
}

// The base version is not called, so listed parts stay visible and the destroyed mark has to be
// set here. Routines stop first, so no pending window reopens the collider.
void FlameSewerModeRunController::DestroyObject() {
    StopAllRoutines();
    MarkDestroyed();
    Glow(false);
    if (animationControl != nullptr) animationControl->SetAnimationLoopSame("idle", true, 1);
    if (colliderDamage != nullptr) colliderDamage->SetEnabled(false);
    if (hazard != nullptr) hazard->SetState("spent");
}

void FlameSewerModeRunController::AttackEvent() {
    if (colliderDamage != nullptr && !IsDestroyed()) colliderDamage->SetEnabled(true);
}

void FlameSewerModeRunController::EndAttackEvent() {
    if (colliderDamage != nullptr) colliderDamage->SetEnabled(false);
}

void FlameSewerModeRunController::Glow(bool on) {
    if (grateGlow != nullptr) grateGlow->SetColor(grateGlow->GetColor().WithAlpha(on ? 1.f : 0.f));
}

}  // namespace Modes
