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

void BossCanvasController::SetIconObject(int idMode) {
    if (iconObjectImage == nullptr || (idMode != 0 && idMode != 2)) return;
    const Icon& icon = idMode == 0 ? iconWinMode1 : iconWinMode2;
    iconObjectImage->SetSprite(icon.sprite);
    iconObjectImage->SetColor(icon.color);
}

}  // namespace Monsters
