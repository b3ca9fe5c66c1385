/*
 * Passes text, icon and visibility on to the bubble's parts, skipping a part whose reference is
 * unset.
 */
#include "Monsters/Base/BossCanvasController.h"

namespace Monsters {

void BossCanvasController::ActiveBoxChat(bool value) {
    if (boxChatObject != nullptr) boxChatObject->SetActive(value);
}

void BossCanvasController::ActiveIconObject(bool value) {
    if (iconObject != nullptr) iconObject->SetActive(value);
}

void BossCanvasController::SetChatText(const std::string& text) {
    if (chatText != nullptr) chatText->SetText(text);
}

void BossCanvasController::SetIconObject(GameTool::NightKind night) {
    bool shows = night == GameTool::NightKind::Keys || night == GameTool::NightKind::Blood;
    // Nights other than Keys and Blood leave here, so the else branch of the choice below can only
    // mean Blood.
    if (iconObjectImage == nullptr || !shows) return;
    const Icon& icon = night == GameTool::NightKind::Keys ? iconWinMode1 : iconWinMode2;
    iconObjectImage->SetSprite(icon.sprite);
    iconObjectImage->SetColor(icon.color);
}

}  // namespace Monsters
