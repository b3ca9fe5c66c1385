/*
 * Shrinks a button while it is pressed and restores it on release or disable. Each change goes
 * through one helper that replaces the running tween, so a quick tap reverses from the current
 * size.
 */
#include "GameTool/Screens/ButtonScaler.h"

#include "GameTool/Audio/AudioManager.h"
#include "engine/tween/Tweens.h"

namespace GameTool {
namespace {
void ScaleTo(engine::Transform* t, engine::Vector3 to, float seconds) {
    engine::Ref<engine::Transform> target(t);
    // Without this a press tween and a release tween could pull the same scale in different
    // directions.
    engine::Tweens::KillByTarget(target);
    engine::Tweens::DOScale(target, to, seconds).SetEase(engine::Ease::Linear).SetIgnoreTimeScale();
}
}  // namespace

void ButtonScaler::Press() {
    ++presses;
    if (useScaleEffect) ScaleTo(GetTransform(), endScale, 0.05f);
    if (useAudio && AudioManager::IsInstanceValid()) AudioManager::Instance()->Shot(eSoundName::ButtonClick);
}

void ButtonScaler::Release() {
    if (useScaleEffect) ScaleTo(GetTransform(), startScale, 0.1f);
}

void ButtonScaler::OnDisable() {
    // Switched off mid-press, it takes no release: the button grows back at once.
    if (useScaleEffect) ScaleTo(GetTransform(), startScale, 0.1f);
}

}  // namespace GameTool
