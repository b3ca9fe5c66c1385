/*
 * Presents a defeat, records it and leads the player home. Init calls SetupEnable, which dresses
 * the figure, lets ShowBossFear choose the path and then saves the loss. With a usable fear figure
 * the content stays hidden until the "fear" animation ends; otherwise ShowContent runs at once.
 * fearShowing marks the first path while it lasts, and asked_ keeps the continue button from
 * starting two exits.
 */
#include "Night/Popups/LosePopup.h"

#include "Data/Profile/GameData.h"
#include "GameTool/Audio/AudioManager.h"
#include "GameTool/Palette.h"
#include "Night/GameController.h"
#include "Night/Popups/PlayModeView.h"
#include "Night/Popups/ResultRewards.h"
#include "Night/Popups/ResultWidgets.h"
#include "Presentation/Rig/MixSkinManager.h"
#include "Services/Api/API.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/rig/SkeletonDataLoader.h"
#include "engine/rig/SkeletonGraphic.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiBuilder.h"

namespace Night {

namespace ui = engine::ui;
using engine::Color;
using engine::UiAnchors;
using GameTool::BossType;
using GameTool::GameData;
using LocationTracking = Tollvar::Analytics::AnalyticID::LocationTracking;

namespace {
constexpr Color kDimmed{0, 0, 0, 200 / 255.f};
}

void LosePopup::RegisterTemplate() {
    GameTool::PopupDef def;
    def.contentSize = {900, 1200};
    // With no close button and the back key ignored, the player leaves through the continue button
    // and its interstitial.
    def.closeButton = false;
    def.closeOnBackKey = false;
    def.dimColor = kDimmed;
    BasePopup::RegisterTemplate<LosePopup>("Screens/LosePopup", def);
}

void LosePopup::BuildContent(engine::UiNode content) {
    engine::Ref<LosePopup> self(this);
    // The dim image, the counters and the fear figure belong to the content's parent. Hiding the
    // content therefore does not hide the fear figure.
    auto root = engine::UiNode(engine::Ref<engine::GameObject>(content.GetGameObject()->GetTransform()->Parent()->GetGameObject()));
    bgImage = root.Find("Dim").Get<engine::Image>();
    currencyObj = ResultWidgets::Counters(root).Handle();
    contentObj = content.Handle();
    loseTitle = ResultWidgets::Title(content, "DEFEAT", -100).Get<engine::Text>();
    loseTitle->SetColor(GameTool::Palette::Red);
    // This text only fills the label for now; ShowBossFear replaces it with the one for the actual
    // killer.
    messageText = ui::Label(content, "Message", MessageFor(BossType::Dorvo), 40, ResultWidgets::kBody)
                      .Anchor(UiAnchors::Top()).Size({780, 80}).At({0, -210}).Get<engine::Text>();
    auto figure = ui::Group(content, "Character").Anchor(UiAnchors::Center()).Size({10, 10}).At({0, -40});
    characterSkeleton = figure.Add<engine::SkeletonGraphic>("Crew/Character");
    characterSkeleton->SetUnitScale(300);
    auto second = ui::Group(content, "Boss").Anchor(UiAnchors::Center()).Size({10, 10}).At({0, -40});
    bossSkeleton = second.Add<engine::SkeletonGraphic>("Monsters/Dorvo");
    // The second figure starts hidden, and SetupEnable hides it again at each opening.
    second.Active(false);
    continueButton = ui::MakeButton(content, "Continue", "CONTINUE", "ButtonGreen", [self] {
        if (self != nullptr) self->CloseButtonClick();
    }, self).Anchor(UiAnchors::Bottom()).Size({560, 150}).At({0, 140}).Get<engine::Button>();
    // The fear shot fills the screen, over everything else of the popup.
    auto fear = ui::Group(root, "FearBoss").Anchor(UiAnchors::Center()).Size({10, 10}).At({0, -200});
    // Any fear data to start from: the operations on a skeleton wait until it exists.
    fearBossSkeleton = fear.Add<engine::SkeletonGraphic>("Monsters/Dorvo_Fear");
    fearBossSkeleton->SetUnitScale(520);
    fear.Active(false);
}

BossType LosePopup::KillerKind() {
    // A play mode that supplies its own killer is asked before the night's controller. With
    // neither present the answer is Dorvo, not None.
    if (auto mode = PlayModeView::Current(); mode != nullptr && mode->killer) return mode->killer();
    if (GameController::IsInstanceValid()) return GameController::Instance()->PlayerKiller();
    return BossType::Dorvo;
}

const char* LosePopup::MessageFor(BossType killer) {
    // None has two meanings: within a play mode the run was not finished in time to win, and
    // without one the clock ran out. Any other kind gives the monster line.
    if (killer == BossType::None && PlayModeView::Current() != nullptr) return "So close! Run again.";
    return killer == BossType::None ? "The time ran out." : "The monsters got you this time.";
}

void LosePopup::Init(const Args& args) {
    // The base set-up runs before the popup's own, and the banner is requested last.
    BasePopup::Init(args);
    SetupEnable();
    if (Tollvar::API::IsInstanceValid())
        Tollvar::API::Instance()->ShowBanner(Tollvar::BannerPosition::Bottom, LocationTracking::none);
}

void LosePopup::SetupEnable() {
    // Clearing the flag lets the continue button work again when the popup is opened anew.
    asked_ = false;
    if (GameData::IsInstanceValid()) {
        auto data = GameData::Instance();
        // Each opening raises this stored counter by one.
        data->SetCountWinShowMoreDiamond(data->CountWinShowMoreDiamond() + 1);
        if (bossSkeleton != nullptr) bossSkeleton->GetGameObject()->SetActive(false);
        if (characterSkeleton != nullptr && GameTool::MixSkinManager::IsInstanceValid()) {
            characterSkeleton->GetGameObject()->SetActive(true);
            auto skins = GameTool::MixSkinManager::Instance();
            // The skin name is built from the selected id: id 3 gives "Char/B3".
            skins->SetSkinSkeleton(characterSkeleton, {"Char/B" + std::to_string(data->SkinSelectedID())});
            skins->SetAnimation(characterSkeleton, "idle", true, 1);
        }
    }
    ShowBossFear();
    ResultRewards::TrackGameEnd(Tollvar::Analytics::AnalyticID::GamePlayState::lose);
    // A challenge defeat leaves the night's record untouched. Otherwise the loss is added and
    // saved at once, provided a record exists.
    if (!GameController::isPlayChallenge) {
        auto record = ResultRewards::NightRecord();
        if (record != nullptr) {
            record->loseCount += 1;
            ResultRewards::SaveRecord(record);
        }
    }
}

void LosePopup::ShowBossFear() {
    // Reset first, so that a defeat without a fear shot does not keep the kind of an earlier one.
    fearKind = BossType::None;
    BossType killer = KillerKind();
    if (messageText != nullptr) messageText->SetText(MessageFor(killer));
    const GameTool::BossResourceInfo* row = nullptr;
    if (killer != BossType::None && GameData::IsInstanceValid())
        row = GameData::Instance()->bossResourceData.GetBossResourceInfo(killer);
    // A fear figure without its "fear" animation would never complete and keep the button hidden.
    bool haveSkeleton = false;
    // The data is loaded here just to look for the animation. Either a missing row, a failed load
    // or an absent "fear" leaves haveSkeleton false.
    if (row != nullptr)
        if (auto data = engine::SkeletonDataLoader::Load(row->fearSkeletonDataAsset))
            haveSkeleton = data->FindAnimation("fear") != nullptr;
    // A defeat without a killer takes the plain path too, but that is normal and gets no warning.
    if (killer != BossType::None && !haveSkeleton)
        engine::Log::Warning("LosePopup: no fear figure for " + std::string(engine::EnumName(killer)) +
                             "; the defeat shows at once");
    if (!haveSkeleton) {
        ShowContent();
        return;
    }
    fearKind = killer;
    fearShowing = true;
    // The dim is made clear and the content and counters hidden, leaving the fear figure alone on
    // the screen. ShowContent undoes all three.
    if (bgImage != nullptr) bgImage->SetColor(Color::Clear());
    if (contentObj != nullptr) contentObj->SetActive(false);
    if (currencyObj != nullptr) currencyObj->SetActive(false);
    // The row cannot be null here, because haveSkeleton is set only from a row.
    if (GameTool::MixSkinManager::IsInstanceValid())
        GameTool::MixSkinManager::Instance()->SetSkeletonDataAsset(fearBossSkeleton, row->fearSkeletonDataAsset, {"default"});
    RestartRoutine("DelayShowBossFear", DelayShowBossFear());
}

engine::Routine LosePopup::DelayShowBossFear() {
    co_await engine::Wait(0.3);
    // The check comes after the wait, when things may have changed. Showing the content here
    // matters, as no animation would end and bring it back.
    if (fearBossSkeleton == nullptr || !GameTool::MixSkinManager::IsInstanceValid()) {
        ShowContent();
        co_return;
    }
    // The figure was built inactive, so it is switched on before its animation starts.
    fearBossSkeleton->GetGameObject()->SetActive(true);
    engine::Ref<LosePopup> self(this);
    // The animation plays once and its end brings up the content. The fearShowing test keeps a
    // late end from showing the content and playing the defeat sound a second time.
    GameTool::MixSkinManager::Instance()->SetAnimation(fearBossSkeleton, "fear", false, 1, [self] {
        if (self != nullptr && self->fearShowing) self->ShowContent();
    });
    if (GameTool::AudioManager::IsInstanceValid()) GameTool::AudioManager::Instance()->Shot(GameTool::eSoundName::FearBoss, 1);
}

void LosePopup::ShowContent() {
    // Both paths end here, so each step also has to work when no fear shot was played: it then
    // just confirms the normal state.
    fearShowing = false;
    if (bgImage != nullptr) bgImage->SetColor(kDimmed);
    if (contentObj != nullptr) contentObj->SetActive(true);
    if (currencyObj != nullptr) currencyObj->SetActive(true);
    if (fearBossSkeleton != nullptr) fearBossSkeleton->GetGameObject()->SetActive(false);
    if (GameTool::AudioManager::IsInstanceValid()) GameTool::AudioManager::Instance()->Shot(GameTool::eSoundName::Lose, 1);
}

void LosePopup::CloseButtonClick() {
    if (asked_) return;
    // Set before the interstitial is requested, so that further presses during the ad are ignored.
    asked_ = true;
    engine::Ref<LosePopup> self(this);
    ResultRewards::ShowInterstitial(LocationTracking::lose_popup, [self] {
        // Home is loaded from the close callback, which puts the steps in order: the ad, the
        // closing of the popup, then the scene change.
        if (self != nullptr) self->Close([] { ResultRewards::LoadHome(); });
    });
}

void LosePopup::EventEndAnimClosePopup() {
    // This way out removes the popup directly and goes home without an interstitial.
    Pop();
    ResultRewards::LoadHome();
}

}  // namespace Night
