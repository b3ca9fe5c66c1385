/*
 * Hooks the press handler to a button, taken from the same object when none is assigned.
 */
#include "GameTool/Audio/SoundController.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"

namespace GameTool {

void SoundController::Start() {
    if (SoundBTN == nullptr) SoundBTN = GetGameObject()->GetComponent<engine::Button>();
    if (SoundBTN != nullptr) SoundBTN->onClick.AddListener([this] { OnClickSound(); }, engine::Ref<engine::Object>(this));
}

void SoundController::OnClickSound() {
    if (SoundBTN == nullptr) return;
    auto image = SoundBTN->GetGameObject()->GetComponent<engine::Image>();
    if (image == nullptr) return;
    // The sprite name is the only state: SoundOn turns to SoundOff, and any other sprite turns to
    // SoundOn.
    image->SetSprite(image->SpriteName() == SoundOn ? SoundOff : SoundOn);
}

}  // namespace GameTool
