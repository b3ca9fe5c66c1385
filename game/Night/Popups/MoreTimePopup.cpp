/*
 * Offers extra time for a rewarded ad and routes the answer back into the level or on to defeat.
 * BuildContent makes the widgets once, Init fills them and resets the flags for a showing, and
 * GetAdsButtonClick hands the ad request to ResultRewards. Both an earned ad and a decline end in
 * CloseButtonClick. The flag isGetMoreTime carries the outcome across the closing animation to
 * EventEndAnimClose, which picks the follow-up.
 */
#include "Night/Popups/MoreTimePopup.h"

#include "GameTool/Palette.h"
#include "GameTool/Screens/CanvasManager.h"
#include "Monsters/Base/BossManager.h"
#include "Night/GameController.h"
#include "Night/Hud/GamePlayMenu.h"
#include "Night/Level/LevelController.h"
#include "Night/Popups/ResultRewards.h"
#include "Night/Popups/ResultWidgets.h"
#include "Services/Api/API.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiBuilder.h"

namespace Night {

namespace ui = engine::ui;
using engine::UiAnchors;
using LocationTracking = Tollvar::Analytics::AnalyticID::LocationTracking;

void MoreTimePopup::RegisterTemplate() {
    GameTool::PopupDef def;
    def.contentSize = {900, 1100};
    BasePopup::RegisterTemplate<MoreTimePopup>("Screens/MoreTimePopup", def);
}

void MoreTimePopup::BuildContent(engine::UiNode content) {
    engine::Ref<MoreTimePopup> self(this);
    ResultWidgets::Title(content, "TIME'S UP!", -60);
    ui::Label(content, "Message", "Watch an ad for more time on the clock.", 40, ResultWidgets::kBody)
        .Anchor(UiAnchors::Top()).Size({760, 120}).At({0, -190});
    auto clock = ui::Panel(content, "Clock", UiAnchors::Center(), {280, 280}, "Ring", ResultWidgets::kGold).At({0, 50});
    clock.RaycastTarget(false);
    // Left empty here, because the number of seconds is read only in Init.
    valueRewardText = ui::Label(clock, "Value", "", 76).Get<engine::Text>();
    auto get = ui::MakeButton(content, "GetAds", "", "ButtonGreen", [self] {
        if (self != nullptr) self->GetAdsButtonClick();
    }, self).Anchor(UiAnchors::Bottom()).Size({600, 150}).At({0, 150});
    ResultWidgets::AdMark(get);
    ui::Label(get, "Text", "MORE TIME", 52, GameTool::Palette::Night).Anchor(UiAnchors::Center()).Size({420, 130}).At({50, 0});
    getAdsButton = get.Get<engine::Button>();
    blockClickObj = ResultWidgets::Blocker(content).Handle();
}

void MoreTimePopup::Start() {
    // The frame's close button declines through the close step.
    if (closeButton == nullptr) return;
    engine::Ref<MoreTimePopup> self(this);
    // The button's earlier listeners go first, so that a tap runs CloseButtonClick alone and the
    // outcome is always settled in EventEndAnimClose.
    closeButton->onClick.RemoveAllListeners();
    closeButton->onClick.AddListener([self] {
        if (self != nullptr) self->CloseButtonClick();
    }, self);
}

void MoreTimePopup::Init(const Args& args) {
    if (Tollvar::API::IsInstanceValid()) Tollvar::API::Instance()->HideBanner();
    // Read again at every Init, so the label follows the current remote record; a value of 30
    // shows as "+30s".
    valueReward = ResultRewards::Remote().MoreTimeLoseNormal;
    if (valueRewardText != nullptr) valueRewardText->SetText("+" + std::to_string(valueReward) + "s");
    RestartRoutine("DelayShowNoThanks", DelayShowNoThanks());
    isGetMoreTime = adPending_ = false;
    if (blockClickObj != nullptr) blockClickObj->SetActive(false);
    BasePopup::Init(args);
}

// Holds the close button back for 3 seconds, so the offer can't be declined at once.
engine::Routine MoreTimePopup::DelayShowNoThanks() {
    if (closeButton != nullptr) closeButton->GetGameObject()->SetActive(false);
    co_await engine::Wait(3.0);
    if (closeButton != nullptr) closeButton->GetGameObject()->SetActive(true);
}

void MoreTimePopup::GetAdsButtonClick() {
    // adPending_ is raised by RewardBehindBlocker through a reference, so a second tap can't ask
    // for another ad.
    if (adPending_ || IsClosing()) return;
    engine::Ref<MoreTimePopup> self(this);
    auto earned = [self](GameTool::Wallet::Decision bonus) {
        // No null check is needed: RewardBehindBlocker has tested the owner just before it calls
        // this.
        auto popup = self.Get();
        if (!bonus.Empty()) GameTool::Wallet::Make(bonus);  // the ad's bonus diamonds alone
        ResultRewards::ShowCanvasScreenSpace();
        // Set before the close starts, because EventEndAnimClose reads it to tell an earned ad
        // from a decline.
        popup->isGetMoreTime = true;
        popup->CloseButtonClick();
        if (!LevelController::IsInstanceValid()) return;
        auto level = LevelController::Instance();
        // Dead characters are passed over, while the monsters below are filtered only for null.
        for (auto& c : level->listCharacter)
            if (c != nullptr && !c->isDead) c->MoreTime();
        for (auto& m : level->listMonster)
            if (m != nullptr) m->MoreTime();
    };
    ResultRewards::RewardBehindBlocker(self, adPending_, blockClickObj, LocationTracking::more_time_popup,
                                       LocationTracking::bonus_more_time, earned);
}

void MoreTimePopup::CloseButtonClick() {
    // RewardBehindBlocker clears the flag before it runs the earned callback, so the close made
    // from there gets past this check.
    if (adPending_) return;  // the ad answers first
    engine::Ref<MoreTimePopup> self(this);
    Close([self] {
        if (self != nullptr) self->EventEndAnimClose();
    });
}

void MoreTimePopup::EventEndAnimClose() {
    if (isGetMoreTime) {
        if (GamePlayMenu::IsInstanceValid()) GamePlayMenu::Instance()->MoreTime();
        return;
    }
    // Declined: the night stays lost (isLose kept), so a late objective cannot win it behind the
    // defeat popup.
    if (!GameTool::CanvasManager::IsInstanceValid()) return;
    auto screens = GameTool::CanvasManager::Instance();
    // The menu screens leave before the defeat popup is pushed.
    screens->Pop(GameTool::eUIType::Menu);
    screens->Push(GameTool::eUIName::LosePopup);
}

}  // namespace Night
