/*
 * Shows the award of a won night, lets the player multiply it through an ad and a sweeping arrow,
 * pays it once and returns home. Init calls SetupEnable, which works out valueCoin and
 * valueDiamond, hides the buttons and starts the arrow. The end of the opening animation starts
 * the skin progress, and only after it does ActiveButton reveal one ad button, directly or through
 * the new-skin popup's hook. A click goes through RewardAd or NoThanksButtonClick to Collect,
 * whose coin flight leads to CloseButtonClick. The arrow's routine keeps valueXCoin current, so
 * the arrow must stand still before an ad payout reads it.
 */
#include "Night/Popups/WinPopupController.h"

#include "Data/Profile/GameData.h"
#include "GameTool/Audio/AudioManager.h"
#include "GameTool/Palette.h"
#include "GameTool/Screens/CanvasManager.h"
#include "GameTool/Audio/VibrationManager.h"
#include "GameTool/AbbrevationUtility.h"
#include "Home/Shop/NewSkinPopup.h"
#include "Night/GameController.h"
#include "Night/Popups/PlayModeView.h"
#include "Night/Popups/ResultRewards.h"
#include "Presentation/Effects/EffectParticles.h"
#include "Presentation/Effects/RewardFlight.h"
#include "Night/Popups/ResultWidgets.h"
#include "Presentation/Rig/MixSkinManager.h"
#include "Services/Analytics/TrackingManager.h"
#include "Services/Api/API.h"
#include "Services/FirebaseRemote.h"
#include "Services/MoreGame/MoregameScrollController.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/rig/SkeletonGraphic.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiBuilder.h"
#include "engine/ui/UiParticleSystem.h"

namespace Night {

namespace ui = engine::ui;
using engine::Color;
using engine::UiAnchors;
using GameTool::GameData;
using GameTool::ItemResourceType;
using LocationTracking = Tollvar::Analytics::AnalyticID::LocationTracking;

namespace {
constexpr float kArrowSpeed = 500;  // canvas units per second
// The edges of the slots, one more than there are slots and in rising order; each slot is 160
// wide. Label positions, the arrow's turning points and the slot test all use them.
constexpr float kLimits[WinPopupController::kSlots + 1] = {-400, -240, -80, 80, 240, 400};
// Both ad buttons sit at this height, which works because ActiveButton hides one before it reveals
// the other.
constexpr float kAdButtonY = -440;

// These helpers skip null references, so the steps below can show, hide and write without testing
// every widget.
void Show(const engine::Ref<engine::Button>& b, bool shown) {
    if (b != nullptr) b->GetGameObject()->SetActive(shown);
}
void Show(const engine::Ref<engine::GameObject>& o, bool shown) {
    if (o != nullptr) o->SetActive(shown);
}
void Write(const engine::Ref<engine::Text>& t, const std::string& text) {
    if (t != nullptr) t->SetText(text);
}
std::string Percent(int value) { return std::to_string(value) + "%"; }
// Reads the button without a null test, so the caller has to make sure it exists.
engine::Ref<engine::Transform> TransformOf(const engine::Ref<engine::Button>& b) {
    return engine::Ref<engine::Transform>(b->GetTransform());
}
}  // namespace

// The crew title is on when there is no current mode; otherwise the mode decides.
bool WinPopupController::ShowsCrewTitle() {
    const PlayModeView* mode = PlayModeView::Current();
    return mode == nullptr || mode->crewTitle;
}

// A slot includes its left edge and excludes its right one: with the limits above, x -400 gives
// slot 0 and x -240 gives slot 1. At x 400 no slot matches and the current one is returned, so the
// arrow keeps the last slot while it touches the right end.
int WinPopupController::SlotAt(const std::vector<float>& limits, float x, int current) {
    // Written as k + 1 < size, because size - 1 would wrap around for an empty list.
    for (size_t k = 0; k + 1 < limits.size(); ++k)
        if (x >= limits[k] && x < limits[k + 1]) return int(k);
    return current;
}

void WinPopupController::RegisterTemplate() {
    GameTool::PopupDef def;
    def.contentSize = {960, 1500};
    // Neither a close button nor the back key is offered, so the player leaves by a button that
    // pays first.
    def.closeButton = false;
    def.closeOnBackKey = false;
    BasePopup::RegisterTemplate<WinPopupController>("Screens/VictoryPopup", def);
}

void WinPopupController::BuildContent(engine::UiNode content) {
    engine::Ref<WinPopupController> self(this);
    ResultWidgets::Counters(content.GetGameObject()->GetTransform()->Parent());
    // First in the panel, so that the sparks pass under every label and button.
    using GameTool::EffectParticles;
    // The order matters, since PlayParticles picks by index: 0 and 1 are the confetti started with
    // the popup, 2 is the sparkle for a filled bar or a revealed button.
    particleSystems = {
        EffectParticles::Ui(content, "ConfettiLeft", EffectParticles::Shower(ResultWidgets::kGold, 12, 260, 380, 22), {-300, 480}),
        EffectParticles::Ui(content, "ConfettiRight", EffectParticles::Shower(ResultWidgets::kDiamond, 12, 260, 380, 22), {300, 480}),
        EffectParticles::Ui(content, "Sparkle", EffectParticles::Burst(GameTool::Palette::Green, 36, 620, 20, 0.9f), {0, -60}),
    };
    titleText = ResultWidgets::Title(content, "VICTORY!", -50).Get<engine::Text>();
    playerNameText = ui::Label(content, "PlayerName", "", 44, ResultWidgets::kBody)
                         .Anchor(UiAnchors::Top()).Size({800, 70}).At({0, -190}).Get<engine::Text>();
    auto figure = ui::Group(content, "WinCharacter").Anchor(UiAnchors::Center()).Size({10, 10}).At({0, 230});
    winCharacter = figure.Add<engine::SkeletonGraphic>("Crew/Character");
    winCharacter->SetUnitScale(230);

    auto coins = ResultWidgets::Amount(content, "CoinCollected", "Icons/Coin", ResultWidgets::kCoin, {-190, 130});
    valueCoinCollectedValueText = coins.Find("Value").Get<engine::Text>();
    auto diamonds = ResultWidgets::Amount(content, "DiamondCollected", "Icons/Diamond", ResultWidgets::kDiamond, {170, 130});
    valueDiamondCollectedValueText = diamonds.Find("Value").Get<engine::Text>();

    // The three-win skin progress.
    auto progress = ui::Panel(content, "SkinProgress", UiAnchors::Center(), {760, 90}, "RoundedRect",
                              GameTool::Palette::Outline).At({0, 30});
    progress.RaycastTarget(false);
    ui::Label(progress, "Label", "NEW SKIN", 36, ResultWidgets::kBody, engine::TextAnchor::MiddleLeft)
        .Anchor(UiAnchors::Left()).Size({220, 80}).At({30, 0});
    auto track = ui::Panel(progress, "Track", UiAnchors::Right(), {460, 56}, "", GameTool::Palette::Floor).At({-30, 0});
    track.RaycastTarget(false);
    auto fill = ui::Panel(track, "Fill", UiAnchors::Center(), {460, 56}, "", GameTool::Palette::Green);
    fill.RaycastTarget(false);
    skinCompleteFillProgress = fill.Get<engine::Image>();
    // The image has to be of the filled type for the fill amount, from 0 to 1, to work as a
    // progress bar.
    skinCompleteFillProgress->SetType(engine::Image::Type::Filled);
    skinCompleteFillProgress->SetFillMethod(engine::Image::FillMethod::Horizontal);
    skinCompleteFillProgress->SetFillAmount(0);
    progressValueText = ui::Label(track, "Percent", "0%", 40).Get<engine::Text>();
    skinCompleteProgress = progress.Handle();

    // The multiplier slider: five slots, an arrow sweeping across them.
    auto slider = ui::Panel(content, "Slider", UiAnchors::Center(), {820, 110}, "RoundedRect", GameTool::Palette::Floor)
                      .At({0, -130});
    slider.RaycastTarget(false);
    // The sweep and the slot test read this copy, so they agree with the labels placed from
    // kLimits below.
    listLimitPosXSlotSlider.assign(std::begin(kLimits), std::end(kLimits));
    for (int k = 0; k < kSlots; ++k) {
        // The label stands midway between its edges: slot 0 at (-400 - 240) / 2 = -320, slot 2 at
        // 0.
        float centre = (kLimits[k] + kLimits[k + 1]) / 2;
        auto label = ui::Label(slider, "Slot" + std::to_string(k), "x" + std::to_string(kSlotMultiplier[k]), 48)
                         .Anchor(UiAnchors::Center()).Size({150, 100}).At({centre, 0});
        listTextSlotSlider.push_back(label.Get<engine::Text>());
    }
    // The arrow is a child of the content, not of the slider. Both are centred on x 0, so the
    // slider's limits hold for the arrow as well; moving the slider sideways would break that.
    auto arrow = ui::Panel(content, "Arrow", UiAnchors::Center(), {60, 60}, "Triangle", ResultWidgets::kGold)
                     .At({kLimits[0], -50}).Rotation(180);
    arrow.RaycastTarget(false);
    arrowRect = engine::Ref<engine::RectTransform>(arrow.GetRectTransform());
    valueRewardCoinText2 = ui::Label(content, "RewardCoin2", "", 56, ResultWidgets::kCoin)
                               .Anchor(UiAnchors::Center()).Size({600, 90}).At({0, -245}).Get<engine::Text>();

    // Makes the two ad buttons, alike but for their name and the method a click calls.
    auto adButton = [&](const char* name, void (WinPopupController::*click)()) {
        auto button = ui::MakeButton(content, name, "", "ButtonGreen", [self, click] {
            if (self != nullptr) (self.Get()->*click)();
        }, self).Anchor(UiAnchors::Center()).Size({660, 150}).At({0, kAdButtonY});
        ResultWidgets::AdMark(button);
        ui::Label(button, "Text", "CLAIM", 52, engine::Color::White(), engine::TextAnchor::MiddleLeft)
            .Anchor(UiAnchors::Left()).Size({200, 80}).At({160, 0});
        ui::Panel(button, "CoinIcon", UiAnchors::Left(), {72, 72}, "Icons/Coin").At({370, 0}).RaycastTarget(false);
        // The name "Value" is looked up later, here for the plain button and in WriteMultiplied
        // for the diamond one, so renaming the label would leave the amounts empty.
        ui::Label(button, "Value", "", 52, engine::Color::White(), engine::TextAnchor::MiddleLeft)
            .Anchor(UiAnchors::Left()).Size({190, 80}).At({455, 0});
        return button;
    };
    auto plain = adButton("RewardCoin", &WinPopupController::RewardCoinButtonClick);
    valueRewardCoinText = plain.Find("Value").Get<engine::Text>();
    rewardCoinButton = plain.Get<engine::Button>();
    auto badge = adButton("RewardCoinDiamond", &WinPopupController::RewardCoinButtonWithDiamonClick);
    // The badge rides the button's top edge, clear of the amount inside and of the one above.
    auto group = ui::Panel(badge, "DiamondGroup", UiAnchors::TopRight(), {190, 80}, "RoundedRect",
                           GameTool::Palette::Outline).At({-60, 50});
    group.RaycastTarget(false);
    ui::Panel(group, "Icon", UiAnchors::Left(), {56, 56}, "Icons/Diamond").At({16, 0}).RaycastTarget(false);
    valueDiamondBonusText = ui::Label(group, "Value", "", 40, ResultWidgets::kDiamond).Anchor(UiAnchors::Right())
                                .Size({100, 70}).At({-12, 0}).Get<engine::Text>();
    diamondGroup = group.Handle();
    rewardCoinButtonWithDiamond = badge.Get<engine::Button>();
    noThanksButton = ui::MakeButton(content, "NoThanks", "NO THANKS", "ButtonGrey", [self] {
        if (self != nullptr) self->NoThanksButtonClick();
    }, self).Anchor(UiAnchors::Center()).Size({440, 120}).At({0, -620}).Get<engine::Button>();
    // The publisher's other games, under the popup (shown when the remote switch asks for it).
    Tollvar::MoregameScrollController::Build(content, {0, -825}, {960, 270});
    // Built after the buttons so that it covers them while an ad, a count or a payout is running.
    blockClickObj = ResultWidgets::Blocker(content).Handle();
}

void WinPopupController::OnDestroy() {
    // The hook is static and shared by all instances, so a duplicate being destroyed must not
    // clear the one that serves the live popup.
    if (!IsDuplicate()) GameTool::NewSkinPopup::activateVictoryButtons = nullptr;
}

void WinPopupController::Start() {
    // Once per instance: the crew title, the hooks, the name, the music down. The new-skin popup
    // brings the ad button up through its hook when it has closed.
    GameTool::NewSkinPopup::activateVictoryButtons = [] {
        // The hook looks the instance up when it is called instead of capturing one, so it does
        // nothing if the popup has gone by then.
        if (WinPopupController::IsInstanceValid()) WinPopupController::Instance()->ActiveButton();
    };
    if (popupAnimator != nullptr) {
        engine::Ref<WinPopupController> self(this);
        // The end of the opening animation is what sets off the skin progress and, after it, the
        // ad button.
        popupAnimator->SetEventEndAnimOpenPopup([self] {
            if (self != nullptr) self->EventEndAnimOpen();
        });
    }
    if (GameData::IsInstanceValid()) Write(playerNameText, GameData::Instance()->PlayerName());
    if (GameTool::AudioManager::IsInstanceValid()) GameTool::AudioManager::Instance()->Fade(0, 1);
}

void WinPopupController::Init(const Args& args) {
    BasePopup::Init(args);
    SetupEnable();
}

// Prepares one showing: clears the flags, works out the award, fills the texts and starts the
// arrow. The amounts have to be final before they are written, and the ad and NO THANKS buttons
// stay hidden until the skin progress is through.
void WinPopupController::SetupEnable() {
    isReward = adPending_ = collected_ = asked_ = false;
    Show(skinCompleteProgress, false);
    Show(rewardCoinButton, false);
    Show(rewardCoinButtonWithDiamond, false);
    Show(noThanksButton, false);
    Show(blockClickObj, false);
    if (!GameData::IsInstanceValid()) return;
    auto data = GameData::Instance();
    data->SetCountGamePlay(data->CountGamePlay() + 1);
    if (Tollvar::API::IsInstanceValid()) {
        Tollvar::API::Instance()->HideBanner();
        Tollvar::API::Instance()->RequestReview();
    }
    auto remote = ResultRewards::Remote();
    const PlayModeView* mode = PlayModeView::Current();
    int night = ResultRewards::Night();
    // The night's base award; what was picked up in a mode scene is added below.
    valueCoin = ResultRewards::Entry(remote.CoinWinMode, night, 0, "GameRemote.CoinWinMode");
    // Everything is stopped first, so sparks of an earlier showing do not linger; the sparkle then
    // stays off until it is needed.
    for (auto& system : particleSystems)
        if (system != nullptr) system->Stop(true);
    PlayParticles(0);
    PlayParticles(1);
    bool diamondPlay = false;
    if (Tollvar::FirebaseService::FirebaseRemote::IsInstanceValid())
        if (auto select = Tollvar::FirebaseService::FirebaseRemote::Instance()->GetSelectModeConfig())
            diamondPlay = select->UseDiamondPlayMode;
    // When diamonds are earned in play, the fixed award drops to 0 and only collected ones count.
    // With an award of 5 and 3 collected, the player gets 3 with the switch on and 8 with it off.
    valueDiamond = diamondPlay ? 0 : std::max(remote.DiamondWinMode, 0);
    // Collected diamonds come from the mode or from the game controller, never from both, so
    // nothing is counted twice.
    if (mode != nullptr) {
        // A mode scene pays what its player picked up on top of the award.
        if (mode->coinCollect) valueCoin += std::max(mode->coinCollect(), 0);
        if (mode->diamondCollect) valueDiamond += std::max(mode->diamondCollect(), 0);
    } else if (GameController::IsInstanceValid()) {
        valueDiamond += GameController::Instance()->DiamondValueIngame;
    }
    // ActiveButton reads this count later: from 0, the first two wins offer the plain button and
    // the third offers the one with diamonds.
    data->SetCountWinShowMoreDiamond(data->CountWinShowMoreDiamond() + 1);
    Write(valueDiamondBonusText, std::to_string(remote.DiamondGetInReward));
    Write(valueCoinCollectedValueText, GameTool::AbbrevationUtility::AbbreviateNumber(valueCoin));
    Write(valueDiamondCollectedValueText, GameTool::AbbrevationUtility::AbbreviateNumber(valueDiamond));
    WriteMultiplied();
    bool crewTitle = ShowsCrewTitle();
    if (winCharacter != nullptr) winCharacter->GetGameObject()->SetActive(crewTitle);
    if (crewTitle && winCharacter != nullptr && GameTool::MixSkinManager::IsInstanceValid()) {
        auto skins = GameTool::MixSkinManager::Instance();
        skins->SetSkinSkeleton(winCharacter, {"Char/B" + std::to_string(data->SkinSelectedID())});
        skins->SetAnimation(winCharacter, "dance_2", true, 1);
    }
    MoveArrowSliderVFX();
    auto record = ResultRewards::NightRecord();
    // A chain's wins leave the mode's statistics (and the red-light level they choose) alone.
    if (record != nullptr && !GameController::isPlayChallenge) {
        // Has to look at the count before this win is added, or no win would ever be the first.
        if (record->victoryCount <= 0 && Tollvar::Analytics::TrackingManager::IsInstanceValid())
            Tollvar::Analytics::TrackingManager::Instance()->TrackLevelFirstVictory(night);
        record->victoryCount += 1;
        ResultRewards::SaveRecord(record);
    }
    ResultRewards::TrackGameEnd(Tollvar::Analytics::AnalyticID::GamePlayState::win);
    // The mode's own hook runs after the award is worked out and the record is saved.
    if (mode != nullptr && mode->victoryShown) mode->victoryShown();
    if (GameTool::AudioManager::IsInstanceValid()) GameTool::AudioManager::Instance()->Shot(GameTool::eSoundName::Victory, 1);
    engine::Log::Info("WinPopupController: " + std::to_string(valueCoin) + " coins, " + std::to_string(valueDiamond) +
                      " diamonds");
}

// Writes valueCoin times valueXCoin in three places, such as 750 for 250 coins at x3, so the two
// ad buttons and the line under the slider agree. It must run again whenever either factor
// changes.
void WinPopupController::WriteMultiplied() {
    std::string text = GameTool::AbbrevationUtility::AbbreviateNumber(valueCoin * valueXCoin);
    Write(valueRewardCoinText, text);
    Write(valueRewardCoinText2, "+" + text);
    if (rewardCoinButtonWithDiamond != nullptr)
        if (auto label = engine::UiNode(rewardCoinButtonWithDiamond->GetGameObject()).Find("Value").Get<engine::Text>())
            label->SetText(text);
}

// Restarts one effect from the beginning; an index with no effect is ignored.
void WinPopupController::PlayParticles(size_t index) {
    if (index >= particleSystems.size() || particleSystems[index] == nullptr) return;
    particleSystems[index]->Stop(true);
    particleSystems[index]->Play();
}

// Runs a single sweep to one end; on completion it flips the direction and calls itself, which
// keeps the arrow going until the tween is killed. The direction is a field, so a sweep resumed
// after an unearned ad heads the same way as before.
void WinPopupController::MoveArrowSliderVFX() {
    if (arrowRect == nullptr || listLimitPosXSlotSlider.empty()) return;
    // Without this a second call would leave two tweens pulling the arrow at once.
    engine::Tweens::KillByTarget(arrowRect);
    float end = arrowMoveLeft ? listLimitPosXSlotSlider.front() : listLimitPosXSlotSlider.back();
    engine::Ref<WinPopupController> self(this);
    // The third argument is a speed here, not a duration: a full sweep of 800 units at 500 takes
    // 1.6 seconds, and one resumed midway takes less.
    engine::Tweens::DOAnchorPosX(arrowRect, end, kArrowSpeed)
        .SetSpeedBased(true)
        .SetEase(engine::Ease::InOutQuad)
        .OnComplete([self] {
            if (self == nullptr) return;
            self->arrowMoveLeft = !self->arrowMoveLeft;
            self->MoveArrowSliderVFX();
        });
    // Restarted by name with each sweep, so only one copy of the routine watches the arrow.
    if (GetGameObject()->ActiveInHierarchy()) RestartRoutine("CheckIndexArrowMove", CheckIndexArrowMove());
}

// Checks every frame which slot the arrow is over and keeps indexSlotSlider and valueXCoin in
// step. Labels, texts and vibration react only when the slot changes.
engine::Routine WinPopupController::CheckIndexArrowMove() {
    // Taken from the field, so a restart at the turn of a sweep does not count the same slot as a
    // new one.
    int remembered = indexSlotSlider;
    while (true) {
        if (arrowRect != nullptr) {
            int slot = SlotAt(listLimitPosXSlotSlider, arrowRect->AnchoredPosition().x, indexSlotSlider);
            indexSlotSlider = slot;
            valueXCoin = kSlotMultiplier[slot];
            if (slot != remembered) {
                // The cast turns a negative index into a huge one, so the single upper bound
                // rejects both kinds of bad index.
                if (size_t(remembered) < listTextSlotSlider.size() && listTextSlotSlider[size_t(remembered)] != nullptr)
                    listTextSlotSlider[size_t(remembered)]->SetColor(Color::White());
                if (size_t(slot) < listTextSlotSlider.size() && listTextSlotSlider[size_t(slot)] != nullptr) {
                    auto label = listTextSlotSlider[size_t(slot)];
                    engine::Ref<engine::Transform> t(label->GetTransform());
                    // A pulse may still be running on this label; it is killed and the scale put
                    // back to 1, or the new pulse would start from a half-grown size.
                    engine::Tweens::KillByTarget(t);
                    t->SetLocalScale({1, 1, 1});
                    label->SetColor(GameTool::Palette::Highlight);
                    // Two yoyo loops take the label up to 1.5 and back to 1.
                    engine::Tweens::DOScale(t, 1.5f, 0.2f).SetEase(engine::Ease::InOutQuad).SetLoops(2, engine::LoopType::Yoyo);
                }
                // Comes after valueXCoin has changed, so the texts show the multiplier of the slot
                // just entered.
                WriteMultiplied();
                if (GameTool::VibrationManager::IsInstanceValid())
                    GameTool::VibrationManager::Instance()->Vibrate(GameTool::HapticType::MediumImpact);
                remembered = slot;
            }
        }
        co_await engine::NextFrame();
    }
}

// Kills only the tween. The watching routine may go on, but over a resting arrow it finds the same
// slot again, so the multiplier holds.
void WinPopupController::StopSlider() {
    if (arrowRect != nullptr) engine::Tweens::KillByTarget(arrowRect);
}

void WinPopupController::EventEndAnimOpen() { RestartRoutine("ShowSkinProgress", ShowSkinProgress()); }

engine::Routine WinPopupController::ShowSkinProgress() {
    co_await engine::Wait(2.0);
    if (skinCompleteProgress != nullptr) {
        engine::Ref<engine::Transform> t(skinCompleteProgress->GetTransform());
        // Enlarged before it is activated, so the bar first appears at double size and then
        // shrinks into place.
        t->SetLocalScale({2, 2, 1});
        skinCompleteProgress->SetActive(true);
        engine::Tweens::DOScale(t, 1.f, 0.2f).SetEase(engine::Ease::Linear);
    }
    CheckSkinVictoryProgress();
}

// Adds this win to the skin counter and animates the bar from the old count to the new one. With a
// maximum of 3, an old count of 1 runs from 33% to 66%, and 2 runs from 66% to 100%.
void WinPopupController::CheckSkinVictoryProgress() {
    if (!GameData::IsInstanceValid()) return;
    auto data = GameData::Instance();
    constexpr int kMax = GameData::MaxCountSkinProgressVictory;
    int a = data->ProgressSkinVictoryCurrentCount();
    data->SetProgressSkinVictoryCurrentCount(a + 1);
    // A full count is stored as 0 at once, before the animation, so closing the game during it
    // cannot leave a full counter behind.
    if (a + 1 >= kMax) data->SetProgressSkinVictoryCurrentCount(0);
    a = std::clamp(a, 0, kMax - 1);  // a stale counter
    int current = int(float(a) / float(kMax) * 100.f);
    int maximum = int(float(a + 1) / float(kMax) * 100.f);
    Write(progressValueText, Percent(current));
    if (skinCompleteFillProgress != nullptr) {
        engine::Tweens::KillByTarget(skinCompleteFillProgress);
        skinCompleteFillProgress->SetFillAmount(float(a) / float(kMax));
        engine::Ref<WinPopupController> self(this);
        // The bar fills over a set time while the percentage climbs one step per frame, so the two
        // need not finish together.
        engine::Tweens::DOFillAmount(skinCompleteFillProgress, float(a + 1) / float(kMax), 1.f)
            .SetEase(engine::Ease::Linear)
            .OnComplete([self] {
                if (self != nullptr) self->PlayParticles(2);
            });
    }
    RestartRoutine("EffectSkinVictoryProgress", EffectSkinVictoryProgress(current, maximum));
}

// Counts the percentage up, then either reveals the ad button or, at 100, hands over to the
// new-skin popup. The blocker stays up throughout, so nothing can be pressed midway.
engine::Routine WinPopupController::EffectSkinVictoryProgress(int current, int maximum) {
    Show(blockClickObj, true);
    // One percent per frame: from 33 to 66 takes 33 frames.
    for (int shown = current; shown < maximum;) {
        co_await engine::NextFrame();
        Write(progressValueText, Percent(++shown));
    }
    if (maximum < 100) {
        co_await engine::Wait(1.0);
        ActiveButton();
        Show(blockClickObj, false);
        co_return;
    }
    if (skinCompleteProgress != nullptr) {
        engine::Ref<engine::Transform> t(skinCompleteProgress->GetTransform());
        engine::Tweens::KillByTarget(t);
        t->SetLocalScale({1, 1, 1});
        engine::Tweens::DOScale(t, 1.2f, 0.25f).SetEase(engine::Ease::InOutQuad).SetLoops(2, engine::LoopType::Yoyo);
    }
    // Outlasts the pulse above, which takes two loops of 0.25, so the bar is at rest before
    // another popup covers it.
    co_await engine::Wait(1.5);
    bool pushed = GameTool::CanvasManager::IsInstanceValid() &&
                  GameTool::CanvasManager::Instance()->Push(GameTool::eUIName::NewSkinPopup) != nullptr;
    // The stored counter is already back at 0, and the bar now follows it while the new-skin popup
    // is being shown.
    if (skinCompleteFillProgress != nullptr) skinCompleteFillProgress->SetFillAmount(0);
    Write(progressValueText, Percent(0));
    Show(blockClickObj, false);
    // The new-skin popup reveals the ad button when it closes; without it, nothing would.
    if (!pushed) {
        engine::Log::Warning("WinPopupController: no new-skin popup to show; the ad button comes at once");
        ActiveButton();
    }
}

// Chooses the ad button to offer. It is reached from the skin progress directly or, after a
// completed bar, from the new-skin popup's hook.
void WinPopupController::ActiveButton() {
    if (!GameData::IsInstanceValid()) return;
    auto data = GameData::Instance();
    if (data->CountWinShowMoreDiamond() < 3) {
        Show(rewardCoinButtonWithDiamond, false);
        RevealButton(rewardCoinButton);
    } else {
        // Starts the count afresh, so the diamond offer comes round again after three more wins.
        data->SetCountWinShowMoreDiamond(0);
        Show(rewardCoinButton, false);
        Show(diamondGroup, true);
        RevealButton(rewardCoinButtonWithDiamond);
    }
}

// Shows the button at double size and shrinks it to normal. NO THANKS waits for the shrink to end
// and then for its own delay, so the ad offer is seen first.
void WinPopupController::RevealButton(const engine::Ref<engine::Button>& button) {
    if (button == nullptr) return;
    auto t = TransformOf(button);
    t->SetLocalScale({2, 2, 1});
    PlayParticles(2);
    button->GetGameObject()->SetActive(true);
    engine::Ref<WinPopupController> self(this);
    engine::Tweens::DOScale(t, 1.f, 1.f).SetEase(engine::Ease::Linear).OnComplete([self] {
        // The popup may have been closed or hidden during the shrink, in which case the routine is
        // not started.
        if (self != nullptr && self->GetGameObject()->ActiveInHierarchy())
            self->RestartRoutine("DelayShowNoThanks", self->DelayShowNoThanks());
    });
}

engine::Routine WinPopupController::DelayShowNoThanks() {
    Show(noThanksButton, false);
    co_await engine::Wait(3.0);
    Show(noThanksButton, true);
}

void WinPopupController::RewardCoinButtonClick() { RewardAd(false); }

void WinPopupController::RewardCoinButtonWithDiamonClick() { RewardAd(true); }

// Asks for an ad and pays when it is earned. Both ad buttons come through here and differ only in
// the bonus: the plain one credits the ad bonus, the other the remote number of diamonds.
void WinPopupController::RewardAd(bool withDiamond) {
    if (adPending_ || collected_) return;  // one ad at a time, one payout per popup
    // Set before the ad is requested, so the answer clears it even if it arrives at once.
    adPending_ = true;
    Show(blockClickObj, true);
    // Freezes the arrow, so the payout uses the multiplier the player stopped on.
    StopSlider();
    engine::Ref<WinPopupController> self(this);
    auto answer = [self, withDiamond](bool earned) {
        if (self == nullptr) return;
        auto popup = self.Get();
        popup->adPending_ = false;
        // No reward was earned: the blocker comes down and the arrow moves on, so the player can
        // try again or decline.
        if (!earned) {
            Show(popup->blockClickObj, false);
            popup->MoveArrowSliderVFX();
            return;
        }
        // The ad's bonus, the multiplied coins and the diamonds are one decision.
        GameTool::Wallet::Decision decision("victory x" + std::to_string(popup->valueXCoin));
        int flownBonus = 0;
        if (!withDiamond) {
            decision.CreditAdBonus(LocationTracking::bonus_x2_reward_victory);
        } else if (int bonus = ResultRewards::Remote().DiamondGetInReward; bonus > 0) {
            // Credited here as part of the decision; flownBonus only tells Collect how many
            // diamonds to show flying for it.
            decision.Credit(ItemResourceType::Diamond, bonus, LocationTracking::bonus_x2_reward_victory,
                            GameTool::Wallet::Shown::ByFlight);
            flownBonus = bonus;
        }
        // CloseButtonClick reads this and leaves out the interstitial.
        popup->isReward = true;
        // A NO THANKS button still waiting for its delay would otherwise appear during the payout.
        popup->StopRoutine("DelayShowNoThanks");
        Show(popup->noThanksButton, false);
        Show(withDiamond ? popup->rewardCoinButtonWithDiamond : popup->rewardCoinButton, false);
        // The multiplier applies to the coins alone: 200 coins at x3 pay 600, while valueDiamond
        // is paid once as it stands.
        popup->Collect(popup->valueCoin * popup->valueXCoin, LocationTracking::x2_reward_victory, std::move(decision),
                       flownBonus);
    };
    ResultRewards::ShowReward(LocationTracking::x2_reward_victory, answer);
}

// Declining pays the unmultiplied coins and the same diamonds. The blocker stays up until the
// popup closes.
void WinPopupController::NoThanksButtonClick() {
    if (adPending_ || collected_) return;
    Show(blockClickObj, true);
    Collect(valueCoin, LocationTracking::victory_popup, GameTool::Wallet::Decision("victory"), 0);
}

// Adds the coins and diamonds to the decision, books it in one go and then starts the flights. The
// bonus must already be in the decision, since flownBonus is only shown and not credited here.
void WinPopupController::Collect(int coins, LocationTracking place, GameTool::Wallet::Decision decision, int flownBonus) {
    using GameTool::Wallet;
    collected_ = true;
    decision.Credit(ItemResourceType::Coin, coins, place, Wallet::Shown::ByFlight)
        .Credit(ItemResourceType::Diamond, valueDiamond, place, Wallet::Shown::ByFlight);
    Wallet::Make(decision);
    engine::Ref<WinPopupController> self(this);
    GameTool::RewardFlight::Gain(ItemResourceType::Diamond, flownBonus, nullptr, self);
    // Of the three flights only this one carries a callback, so the popup is closed once, a moment
    // after the coins.
    GameTool::RewardFlight::Gain(ItemResourceType::Coin, coins, [self] {
        if (self != nullptr) self->Invoke("CloseButtonClick", 0.5f, [self] {
            // Tested again because the popup may go away between the end of the flight and the
            // delayed call.
            if (self != nullptr) self->CloseButtonClick();
        });
    }, self);
    GameTool::RewardFlight::Gain(ItemResourceType::Diamond, valueDiamond, nullptr, self);
}

void WinPopupController::CloseButtonClick() {
    // A repeated call ends here, so the ad and the trip home are asked for once per showing.
    if (asked_) return;
    asked_ = true;
    engine::Ref<WinPopupController> self(this);
    auto close = [self] {
        if (self != nullptr) self->Close([] { ResultRewards::LoadHome(); });
    };
    if (isReward) close();
    else ResultRewards::ShowInterstitial(LocationTracking::close_victory_popup, close);
}

// Goes straight home, without the interstitial that CloseButtonClick may show.
void WinPopupController::EventEndAnimClose() { ResultRewards::LoadHome(); }

}  // namespace Night
