/*
 * Fills one wheel piece from its reward row. Setup keeps its own copy of the row and draws it, and
 * UpdateDisplay can be called again later to redraw from that copy. The image and text references
 * may be unset, so each is tested before use.
 */
#include "Home/Wheel/PieceController.h"

#include "Data/Profile/GameData.h"
#include "engine/core/Log.h"
#include "engine/core/RectTransform.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace GameTool {

void PieceController::Setup(const RewardConfig& item) {
    itemSpin = item;
    UpdateDisplay();
}

void PieceController::UpdateDisplay() {
    int value = itemSpin.Value();
    bool profile = GameData::IsInstanceValid();
    auto sizeIcon = [this](engine::Vector2 size) {
        if (iconImage != nullptr) iconImage->GetRectTransform()->SetSizeDelta(size);
    };
    if (itemSpin.rewardType == RewardType::Item) {
        // Without GameData or a matching resource row the sprite stays as it was, while the size
        // and the amount below are still set.
        if (profile && iconImage != nullptr)
            if (const auto* row = GameData::Instance()->itemResourceData.GetItemResourceInfo(itemSpin.itemResourceType))
                iconImage->SetSprite(row->icon);
        sizeIcon({70, 100});
        if (amountText != nullptr) amountText->SetText(std::to_string(value));
    } else if (itemSpin.rewardType == RewardType::Skin) {
        // For a skin the row's value is the skin's id, not an amount.
        if (profile && iconImage != nullptr)
            if (const auto* row = GameData::Instance()->skinResourceData.GetSkinResourceInfo(value))
                iconImage->SetSprite(row->icon);
        sizeIcon({120, 120});
        if (amountText != nullptr) amountText->SetText("SKIN");
    }
}

void PieceController::SetBGSprite(const std::string& sprite) {
    if (bgImage != nullptr) bgImage->SetSprite(sprite);
}

}  // namespace GameTool
