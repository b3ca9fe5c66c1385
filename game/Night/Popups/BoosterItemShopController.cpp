/*
 * Fills one booster cell and runs its trial through a rewarded ad. SetItemInfo stores the skill
 * and SetUp draws it; TryButtonClick asks for the ad, and its answer callback pays the bonus, adds
 * the skill and reports the trial. The button is locked while an ad is pending and hidden once one
 * has been earned.
 */
#include "Night/Popups/BoosterItemShopController.h"

#include "Data/Profile/GameData.h"
#include "Data/Profile/Wallet.h"
#include "Night/GameController.h"
#include "Night/Popups/PlayModeView.h"
#include "Night/Popups/ResultRewards.h"
#include "Services/Analytics/TrackingManager.h"
#include "Services/Api/API.h"
#include "Services/FirebaseRemote.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace Night {

using GameTool::SkillNameType;
using LocationTracking = Tollvar::Analytics::AnalyticID::LocationTracking;
namespace AnalyticID = Tollvar::Analytics::AnalyticID;

namespace {
int MoreTimeBooster() {
    using Tollvar::FirebaseService::FirebaseRemote;
    if (FirebaseRemote::IsInstanceValid())
        if (auto config = FirebaseRemote::Instance()->GetBoosterNormalConfig()) return config->MoreTimeBooster;
    // Without a remote config the bonus is 0 and the cell reads "+0s".
    return 0;
}
}  // namespace

void BoosterItemShopController::SetItemInfo(SkillNameType skill) {
    // SetUp reads itemInfo, so it has to be stored first.
    itemInfo = skill;
    SetUp();
}

void BoosterItemShopController::SetUp() {
    const GameTool::SkillInfo* row = nullptr;
    if (GameTool::GameData::IsInstanceValid()) row = GameTool::GameData::Instance()->skillInfoData.GetSkillInfo(itemInfo);
    // A missing row does not stop the set-up: the enum name serves as the title and the icon name
    // is empty, except for DropStraw, which has its own icon.
    if (row == nullptr) engine::Log::Warning("BoosterItemShopController: no skill row for " + std::string(engine::EnumName(itemInfo)));
    if (titleText != nullptr) titleText->SetText(row != nullptr ? row->skillNameString : std::string(engine::EnumName(itemInfo)));
    if (skillIconImage != nullptr) {
        // The night's player is always a crew figure: the crew's straw doll.
        skillIconImage->SetSprite(itemInfo == SkillNameType::DropStraw ? crewlingStrawSkill : row != nullptr ? row->icon : "");
        skillIconImage->SetColor(engine::Color::White());
    }
    // Only MoreTime shows a value: a configured 15 gives "+15s", and other skills clear the text.
    if (valueItemText != nullptr)
        valueItemText->SetText(itemInfo == SkillNameType::MoreTime ? "+" + std::to_string(MoreTimeBooster()) + "s" : "");
}

// The ad is the only route offered here; the equip and diamond handlers have empty bodies. Calling
// this again brings back a try button that an earned ad had hidden.
void BoosterItemShopController::UpdateItem() {
    if (equipButton != nullptr) equipButton->GetGameObject()->SetActive(false);
    if (buyWithDiamondButton != nullptr) buyWithDiamondButton->GetGameObject()->SetActive(false);
    if (tryButton != nullptr) tryButton->GetGameObject()->SetActive(true);
}

void BoosterItemShopController::TryButtonClick() {
    if (adPending) return;  // one ad per press until it answers
    adPending = true;
    if (tryButton != nullptr) tryButton->SetInteractable(false);
    // The cell can be destroyed while the ad is showing, so the callback holds a Ref and tests it
    // before touching anything.
    engine::Ref<BoosterItemShopController> self(this);
    auto answer = [self](bool earned) {
        if (self == nullptr) return;
        auto cell = self.Get();
        // The lock is lifted before the result is looked at, so an ad that was not earned can be
        // tried again.
        cell->adPending = false;
        if (cell->tryButton != nullptr) cell->tryButton->SetInteractable(true);
        if (!earned) return;
        GameTool::Wallet::PayAdBonus(LocationTracking::bonus_try_skill);
        if (cell->tryButton != nullptr) cell->tryButton->GetGameObject()->SetActive(false);
        // A play mode with its own skill hook takes the skill; otherwise the night's controller
        // does, if there is one.
        if (auto mode = PlayModeView::Current(); mode != nullptr && mode->checkSkillAdded)
            mode->checkSkillAdded(cell->itemInfo);
        else if (GameController::IsInstanceValid())
            GameController::Instance()->CheckSkillAdded(cell->itemInfo);
        if (Tollvar::Analytics::TrackingManager::IsInstanceValid()) {
            // The mode text stays empty when no map is found for the night, and the trial is still
            // reported.
            std::string mode;
            if (GameTool::GameData::IsInstanceValid())
                if (auto map = GameTool::GameData::Instance()->mapModeResourceData.GetInfoMapWithNight(ResultRewards::Night()))
                    mode = map->ModeText;
            Tollvar::Analytics::AnalyticMap extras = {{"mode", mode}};
            Tollvar::Analytics::TrackingManager::Instance()->TrackGameSkill(
                std::string(engine::EnumName(cell->itemInfo)), AnalyticID::GameSkinState::trying,
                LocationTracking::skill_popup, &extras);
        }
    };
    ResultRewards::ShowReward(LocationTracking::booster_popup, answer);
}

}  // namespace Night
