/*
 * Updates a character's name label and skill icon, skipping whichever widget is not set. The
 * setters act at once, while the countdown chains two tweens: the progress fill runs out, then the
 * icon pulses.
 */
#include "Modes/Base/CharacterCanvasController.h"

#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"

namespace Modes {

void CharacterCanvasController::SetCharacterNameText(const std::string& text) {
    if (characterNameText != nullptr) characterNameText->SetText(text);
}

void CharacterCanvasController::SetColorCharacterNameText(engine::Color color) {
    if (characterNameText != nullptr) characterNameText->SetColor(color);
}

void CharacterCanvasController::ActiveCharacterName(bool active) {
    if (characterNameText != nullptr) characterNameText->GetGameObject()->SetActive(active);
}

void CharacterCanvasController::ActiveSkill(bool active) {
    if (skillImage != nullptr) skillImage->GetGameObject()->SetActive(active);
}

void CharacterCanvasController::SetSkillImage(const std::string& sprite) {
    if (skillImage != nullptr) skillImage->SetSprite(sprite);
}

void CharacterCanvasController::SetSkillProgress(float value) {
    if (skillProgress != nullptr) skillProgress->SetFillAmount(value);
}

void CharacterCanvasController::CountdownSkillEffect(float time) {
    // The countdown needs both images, so with either one absent nothing starts.
    if (skillProgress == nullptr || skillImage == nullptr) return;
    engine::Ref<engine::Transform> icon(skillImage->GetTransform());
    // Ends a countdown still in progress so two tweens don't drive the same fill. A pulse cut off
    // midway would leave the icon enlarged, hence the scale reset that follows.
    engine::Tweens::KillByTarget(skillProgress);
    engine::Tweens::KillByTarget(icon);
    icon->SetLocalScale({1, 1, 1});
    skillProgress->SetFillAmount(1);
    engine::Tweens::DOFillAmount(skillProgress, 0.f, time).SetEase(engine::Ease::Linear).OnComplete([icon] {
        if (icon == nullptr) return;
        // Two yoyo loops make one swell to 1.2 and one return to 1, 0.4 seconds each.
        engine::Tweens::DOScale(icon, 1.2f, 0.4f).SetEase(engine::Ease::InOutQuad).SetLoops(2, engine::LoopType::Yoyo);
    });
}

}  // namespace Modes
