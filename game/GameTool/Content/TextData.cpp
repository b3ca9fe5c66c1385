/*
 * Keeps a label in step with the profile by listening for UpdateData only while enabled. OnEnable
 * and OnDisable must register and remove the same method.
 */
#include "GameTool/Content/TextData.h"

#include "Data/Profile/GameData.h"
#include "GameTool/AbbrevationUtility.h"
#include "GameTool/Events/EventDispatcherExtension.h"
#include "engine/core/GameObject.h"

namespace GameTool {

void TextData::OnEnable() {
    if (txtOut == nullptr) txtOut = GetGameObject()->GetComponent<engine::Text>();
    RegisterListener(this, EventID::UpdateData, &TextData::Refresh);
    // Catches up on changes made while the label was disabled and heard no events.
    Refresh();
}

void TextData::OnDisable() { RemoveListener(this, EventID::UpdateData, &TextData::Refresh); }

void TextData::Refresh() {
    // Without a label or a live profile the old text stays.
    if (txtOut == nullptr || !GameData::IsInstanceValid()) return;
    auto data = GameData::Instance();
    switch (textType) {
        case TextType::Coin: txtOut->SetText(AbbrevationUtility::AbbreviateNumber(data->CoinFake)); break;
        case TextType::Diamond: txtOut->SetText(AbbrevationUtility::AbbreviateNumber(data->DiamondFake)); break;
        // Levels count from 0 in the profile, so 0 shows as "Level: 1".
        case TextType::Level: txtOut->SetText("Level: " + std::to_string(data->CurrentLevel() + 1)); break;
    }
}

}  // namespace GameTool
