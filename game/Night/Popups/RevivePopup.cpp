/*
 * Runs a countdown against a rewarded-ad offer and turns the outcome into a revive or a defeat.
 * Init resets the state through SetUpEnable, which starts the countdown and the delayed decline
 * button. ReviveClick pauses the countdown while the ad is out, and an ad that is not earned
 * resumes it. Every way out passes through CloseButtonClick, and EventEndAnimClosePopup then acts
 * on isRevive once the closing step calls back.
 */
#include "Night/Popups/RevivePopup.h"

#include "GameTool/Palette.h"
#include "Data/Profile/Wallet.h"
#include "GameTool/Screens/CanvasManager.h"
#include "Night/GameController.h"
#include "Night/Popups/PlayModeView.h"
#include "Night/Popups/ResultRewards.h"
#include "Night/Popups/ResultWidgets.h"
#include "Services/Analytics/TrackingManager.h"
#include "Services/Api/API.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiBuilder.h"

namespace Night {

namespace ui = engine::ui;
using engine::Color;
using engine::UiAnchors;
using GameTool::eUIName;
using LocationTracking = Tollvar::Analytics::AnalyticID::LocationTracking;
namespace AnalyticID = Tollvar::Analytics::AnalyticID;

void RevivePopup::RegisterTemplate() {
    GameTool::PopupDef def;
    def.contentSize = {900, 1200};
    // The frame's close button and the back key are off, which leaves the popup's own two buttons
    // and the countdown to end the offer.
    def.closeButton = false;
    def.closeOnBackKey = false;
    BasePopup::RegisterTemplate<RevivePopup>("Screens/RevivePopup", def);
}

void RevivePopup::BuildContent(engine::UiNode content) {
    engine::Ref<RevivePopup> self(this);
    ResultWidgets::Title(content, "REVIVE?", -60);
    ui::Label(content, "Message", "Watch an ad to get back into the night.", 40, ResultWidgets::kBody)
        .Anchor(UiAnchors::Top()).Size({780, 120}).At({0, -200});
    auto ring = ui::Panel(content, "Clock", UiAnchors::Center(), {300, 300}, "Ring", ResultWidgets::kGold).At({0, 90});
    ring.RaycastTarget(false);
    // Kept so that the countdown can write the seconds; empty until SetTimeWaitRevive runs.
    waitTimeReviveText = ui::Label(ring, "Seconds", "", 140).Get<engine::Text>();
    auto revive = ui::MakeButton(content, "Revive", "", "ButtonGreen", [self] {
        if (self != nullptr) self->ReviveClick();
    }, self).Anchor(UiAnchors::Bottom()).Size({600, 150}).At({0, 260});
    ResultWidgets::AdMark(revive);
    ui::Label(revive, "Text", "REVIVE", 52, GameTool::Palette::Night).Anchor(UiAnchors::Center()).Size({400, 130}).At({50, 0});
    btnRevive = revive.Get<engine::Button>();
    btnNoThanks = ui::MakeButton(content, "NoThanks", "NO THANKS", "ButtonGrey", [self] {
        if (self != nullptr) self->CloseButtonClick();
    }, self).Anchor(UiAnchors::Bottom()).Size({440, 120}).At({0, 90}).Get<engine::Button>();
}

void RevivePopup::Init(const Args& args) {
    BasePopup::Init(args);
    SetUpEnable();
    if (Tollvar::API::IsInstanceValid())
        Tollvar::API::Instance()->ShowBanner(Tollvar::BannerPosition::Bottom, LocationTracking::none);
}

void RevivePopup::SetUpEnable() {
    // Ends routines left from an earlier showing, so that two countdowns don't lower the same
    // counter.
    StopAllRoutines();
    if (GameTool::CanvasManager::IsInstanceValid()) GameTool::CanvasManager::Instance()->Pop(eUIName::SettingPopup);
    if (waitTimeReviveText != nullptr) waitTimeReviveText->SetText("");
    isRevive = adPending = false;
    // The countdown works on this copy, so timeWaitRevive keeps the full length for the next
    // showing.
    currentTimeWaitRevive = timeWaitRevive;
    if (btnNoThanks != nullptr) btnNoThanks->GetGameObject()->SetActive(false);
    if (btnRevive != nullptr) btnRevive->SetInteractable(true);
    StartRoutine("SetTimeWaitRevive", SetTimeWaitRevive());
    StartRoutine("DelayShowNoThanks", DelayShowNoThanks());
}

// Each run handles one second and then starts the next run. From 5 it shows 5, 4, 3, 2, 1 and 0
// for a second each, then the counter reaches -1 and the popup closes after the sixth wait.
engine::Routine RevivePopup::SetTimeWaitRevive() {
    if (waitTimeReviveText != nullptr) waitTimeReviveText->SetText(std::to_string(int(currentTimeWaitRevive)));
    co_await engine::Wait(1.0);
    currentTimeWaitRevive -= 1;
    if (currentTimeWaitRevive < 0) {
        CloseButtonClick();
        co_return;
    }
    StartRoutine("SetTimeWaitRevive", SetTimeWaitRevive());
}

engine::Routine RevivePopup::DelayShowNoThanks() {
    if (btnNoThanks != nullptr) btnNoThanks->GetGameObject()->SetActive(false);
    co_await engine::Wait(2.0);
    if (btnNoThanks != nullptr) btnNoThanks->GetGameObject()->SetActive(true);
}

void RevivePopup::ReviveClick() {
    if (adPending || IsClosing()) return;  // a second tap never asks for a second ad
    adPending = true;
    if (btnRevive != nullptr) btnRevive->SetInteractable(false);
    // Without this the countdown could run out and close the popup while the ad is showing.
    StopRoutine("SetTimeWaitRevive");
    engine::Ref<RevivePopup> self(this);
    auto answer = [self](bool earned) {
        // The ad may answer after the popup has gone, so nothing is touched before this test.
        if (self == nullptr) return;
        auto popup = self.Get();
        popup->adPending = false;
        if (popup->btnRevive != nullptr) popup->btnRevive->SetInteractable(true);
        if (!earned) {
            // currentTimeWaitRevive was not reset, so the countdown resumes where it stopped:
            // halted at 3, it shows 3 again for a full second.
            popup->StartRoutine("SetTimeWaitRevive", popup->SetTimeWaitRevive());
            return;
        }
        GameTool::Wallet::PayAdBonus(LocationTracking::bonus_revive_popup);
        ResultRewards::ShowCanvasScreenSpace();
        // Must be set before the close, since EventEndAnimClosePopup chooses between revive and
        // defeat by it.
        popup->isRevive = true;
        popup->CloseButtonClick();
    };
    ResultRewards::ShowReward(LocationTracking::revive_popup, answer);
}

void RevivePopup::CloseButtonClick() {
    // Taps, the countdown and an earned ad can all lead here; only the first starts the close.
    if (IsClosing()) return;
    StopRoutine("SetTimeWaitRevive");
    StopRoutine("DelayShowNoThanks");
    if (Tollvar::API::IsInstanceValid()) Tollvar::API::Instance()->HideBanner();
    engine::Ref<RevivePopup> self(this);
    Close([self] {
        if (self != nullptr) self->EventEndAnimClosePopup();
    });
}

void RevivePopup::EventEndAnimClosePopup() {
    if (isRevive) {
        // An installed mode takes the revive over completely: even if its revive function is
        // empty, the night's character is not touched.
        if (auto mode = PlayModeView::Current()) {
            if (mode->revive) mode->revive();
        } else if (GameController::IsInstanceValid()) {
            auto game = GameController::Instance();
            if (game->_charControl != nullptr) game->_charControl->Revive();
        }
        // The one record of the revive, with the play's level.
        if (Tollvar::Analytics::TrackingManager::IsInstanceValid()) {
            Tollvar::Analytics::AnalyticMap extras = {
                {"state", Tollvar::Analytics::EnumValue(AnalyticID::GamePlayState::revive)}};
            // The state comes first here and the mode's entries follow, the reverse of
            // TrackGameEnd.
            for (auto& entry : ResultRewards::ModeExtras()) extras.push_back(entry);
            Tollvar::Analytics::TrackingManager::Instance()->TrackGamePlay(AnalyticID::GamePlayEvent::game_playing,
                                                                          ResultRewards::Level(), &extras);
        }
        // Challenge play leaves the saved revive count alone; otherwise the record is read, raised
        // by one and written back, unless there is no profile to hold it.
        if (!GameController::isPlayChallenge) {
            auto record = ResultRewards::NightRecord();
            if (record != nullptr) {
                record->reviveCount += 1;
                ResultRewards::SaveRecord(record);
            }
        }
    } else if (GameTool::CanvasManager::IsInstanceValid()) {
        auto screens = GameTool::CanvasManager::Instance();
        // The menu screens are removed first, so the defeat popup doesn't open on top of them.
        screens->Pop(GameTool::eUIType::Menu);
        screens->Push(eUIName::LosePopup);
    }
}

}  // namespace Night
