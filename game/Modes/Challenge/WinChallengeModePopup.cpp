/*
 * Shows the progress of the challenge chain after a won mode and, after the last mode, gives the
 * grand prize. Start reads the chain's step and fills the row; GrowBar runs the bar to the won
 * picture, and BarGrown opens the prize if one was earned. The prize moves through rewardState
 * from None to Earned, Shown and Claimed, while giftGranted_ and currencyPaid_ keep each half from
 * being given twice. The next or home button appears when a picture reports its tick. Leaving, or
 * losing the scene, pays whatever is still owed.
 */
#include "Modes/Challenge/WinChallengeModePopup.h"

#include <algorithm>
#include <tuple>

#include "Data/Profile/GameData.h"
#include "Data/Profile/Wallet.h"
#include "GameTool/Audio/AudioManager.h"
#include "GameTool/Events/EventDispatcherExtension.h"
#include "GameTool/Palette.h"
#include "Home/HomeStyle.h"
#include "Modes/Challenge/ChallengeChain.h"
#include "Modes/Challenge/ChallengeModeWinDisplayItemController.h"
#include "Night/Popups/ResultRewards.h"
#include "Presentation/Effects/RewardFlight.h"
#include "Presentation/Rig/MixSkinManager.h"
#include "Services/Analytics/TrackingManager.h"
#include "Services/Api/API.h"
#include "Services/FirebaseRemote.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/rig/SkeletonGraphic.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiBuilder.h"

namespace Modes {

namespace ui = engine::ui;
using engine::UiAnchors;
using GameTool::GameData;
using GameTool::HomeStyle;
using GameTool::ItemResourceType;
using GameTool::Wallet;
using Tollvar::Analytics::TrackingManager;
using namespace Tollvar::Analytics::AnalyticID;

namespace {
constexpr float kTrackWidth = 860;
constexpr float kItemSize = 230;
// The pictures stand 280 apart and sit left of centre, which leaves room for an arrow after the
// last one: 225 + 140 = 365, still inside the track's half width of 430.
constexpr float kItemX[] = {-335, -55, 225};
constexpr float kRowY = 330;

void Show(const engine::Ref<engine::GameObject>& object, bool shown) {
    if (object != nullptr) object->SetActive(shown);
}
void Show(const engine::Ref<engine::Button>& button, bool shown) {
    if (button != nullptr) button->GetGameObject()->SetActive(shown);
}
// Changes only the width; the height is read back from the rect so that the bar keeps its
// thickness.
void SetWidth(const engine::Ref<engine::Image>& image, float width) {
    if (image == nullptr) return;
    auto* rect = image->GetRectTransform();
    rect->SetSizeDelta({width, rect->SizeDelta().y});
}
}  // namespace

std::string WinChallengeModePopup::RewardStateName(RewardState state) {
    switch (state) {
        case RewardState::None: return "none";
        case RewardState::Earned: return "earned";
        case RewardState::Shown: return "shown";
        case RewardState::Claimed: return "claimed";
    }
    // Reached only for a value outside the enum; the switch has no default, so a compiler can
    // point out a newly added state.
    return "none";
}

std::string WinChallengeModePopup::GiftKindName(GiftKind kind) {
    switch (kind) {
        case GiftKind::None: return "none";
        case GiftKind::Skin: return "skin";
        case GiftKind::Pet: return "pet";
    }
    return "none";
}

// ---- layout ----

void WinChallengeModePopup::RegisterTemplate() {
    GameTool::PopupDef def;
    def.contentSize = {980, 1500};
    // Neither a close button nor the back key may dismiss this popup: the way out is through
    // Leave, which settles the prize before the scene changes.
    def.closeButton = false;
    def.closeOnBackKey = false;
    BasePopup::RegisterTemplate<WinChallengeModePopup>("Screens/VictoryChallengePopup", def);
}

void WinChallengeModePopup::BuildContent(engine::UiNode content) {
    engine::Ref<WinChallengeModePopup> self(this);
    HomeStyle::Title(content, "CHALLENGE", 88, 760, -90);
    subtitleText = ui::Label(ui::Group(content, "SubtitleBox").Anchor(UiAnchors::Top()).Size({860, 90}).At({0, -200}),
                             "Subtitle", "", 48, HomeStyle::Body())
                       .Get<engine::Text>();

    // The progress row: the track, the bar, the arrows, the mode pictures.
    auto row = ui::Group(content, "Progress").Anchor(UiAnchors::Center()).Size({kTrackWidth, kItemSize}).At({0, kRowY});
    ui::Panel(row, "Track", UiAnchors::Center(), {kTrackWidth, 44}, "RoundedRect", GameTool::Palette::Floor)
        .RaycastTarget(false);
    auto fill = ui::Panel(row, "Fill", UiAnchors::Left(), {kTrackWidth, 44}, "RoundedRect", GameTool::Palette::Gold);
    fill.RaycastTarget(false);
    fillImage = fill.Get<engine::Image>();
    for (int i = 0; i < kItems; ++i) {
        float x = kItemX[i];
        // A milestone is the bar width that reaches a picture's centre. Item positions count from
        // the track's middle and the bar from its left end, so half the track is added: -335, -55
        // and 225 become 95, 375 and 655.
        listMinestoneXModeDisplay.push_back(x + kTrackWidth / 2);
        // An arrow stands 140 to the right of its picture, half of the 280 between two pictures,
        // and stays hidden until the bar has passed that picture.
        auto arrow = ui::Panel(row, "Arrow" + std::to_string(i), UiAnchors::Center(), {56, 56}, "Arrow",
                               GameTool::Palette::Gold)
                         .At({x + 140, 0}).Rotation(-90);
        arrow.RaycastTarget(false);
        arrow.Active(false);
        listArrowFillImage.push_back(arrow.Get<engine::Image>());
    }
    // A second loop, so that the pictures are added after the bar and all the arrows and are drawn
    // over them.
    for (int i = 0; i < kItems; ++i) {
        auto item = ChallengeModeWinDisplayItemController::Build(row, "Item" + std::to_string(i), kItemSize);
        engine::UiNode(engine::Ref<engine::GameObject>(item->GetGameObject())).At({kItemX[i], 0});
        item->onPassedShown = [self] {
            if (self != nullptr) self->CheckShowButtonEndAnim();
        };
        listChallengeModeWinItemDisplay.push_back(item);
    }

    auto giftNode = ui::Group(content, "Gift").Anchor(UiAnchors::Center()).Size({10, 10}).At({0, -200});
    giftSkeleton = giftNode.Add<engine::SkeletonGraphic>("UI/GiftBox");
    giftSkeleton->SetUnitScale(260);
    giftCaption = ui::Label(ui::Group(content, "GiftCaptionBox").Anchor(UiAnchors::Center()).Size({820, 80}).At({0, -270}),
                            "GiftCaption", "", 40, HomeStyle::Body())
                      .Get<engine::Text>();

    // The next and home buttons share one place; CheckShowButtonEndAnim shows one and hides the
    // other.
    nextButton = ui::MakeButton(content, "NextButton", "NEXT", "ButtonGreen", [self] {
        if (self != nullptr) self->NextButtonClick();
    }, self).Anchor(UiAnchors::Bottom()).Size({520, 150}).At({0, 150}).Get<engine::Button>();
    homeButton = ui::MakeButton(content, "HomeButton", "HOME", "Button", [self] {
        if (self != nullptr) self->HomeButtonClick();
    }, self).Anchor(UiAnchors::Bottom()).Size({520, 150}).At({0, 150}).Get<engine::Button>();

    // The prize panel, over everything.
    auto panel = ui::Group(content, "FinishReward");
    // Covers the popup behind the prize, so the next and home buttons cannot be pressed until the
    // panel is hidden again.
    ui::Blocker(panel, "RewardDim", engine::Color(0, 0, 0, 0.6f));
    auto body = ui::Panel(panel, "RewardContent", UiAnchors::Center(), {820, 1160}, "Panel");
    HomeStyle::Title(body, "GRAND PRIZE", 80, 720, -90);
    // Returns the row along with its text, so that an amount of 0 can hide the whole row, icon
    // included.
    auto amountRow = [&](const char* name, const char* icon, engine::Color color, float y) {
        auto r = ui::Group(body, name).Anchor(UiAnchors::Center()).Size({600, 130}).At({0, y});
        ui::Panel(r, "Icon", UiAnchors::Left(), {110, 110}, icon).At({70, 0}).RaycastTarget(false);
        auto value = HomeStyle::Bold(ui::Label(ui::Group(r, "ValueBox").Anchor(UiAnchors::Right()).Size({400, 120}).At({-20, 0}),
                                               "Value", "0", 72, color, engine::TextAnchor::MiddleLeft));
        return std::make_pair(r.Handle(), value.Get<engine::Text>());
    };
    std::tie(coinReward, coinRewardTxt) = amountRow("CoinReward", "Icons/Coin", HomeStyle::Coin(), 250);
    std::tie(diamondReward, diamondRewardTxt) = amountRow("DiamondReward", "Icons/Diamond", HomeStyle::Diamond(), 110);
    auto skin = ui::Group(body, "SkinReward").Anchor(UiAnchors::Center()).Size({600, 380}).At({0, -150});
    auto figure = ui::Group(skin, "Figure").Anchor(UiAnchors::Center()).Size({10, 10}).At({0, -110});
    skinRewardGraphic = figure.Add<engine::SkeletonGraphic>("Crew/Character");
    skinRewardGraphic->SetUnitScale(260);
    skinReward = skin.Handle();
    claimRewardButton = ui::MakeButton(body, "ClaimButton", "CLAIM", "ButtonGreen", [self] {
        if (self != nullptr) self->ClaimRewardButtonClick();
    }, self).Anchor(UiAnchors::Bottom()).Size({480, 150}).At({0, 110}).Get<engine::Button>();
    // Only the body is kept for the scale animations; the dimming blocker around it stays at full
    // size while the body grows and shrinks.
    finishRewardContent = engine::Ref<engine::Transform>(body.GetRectTransform());
    finishRewardPopup = panel.Handle();
    panel.Active(false);
}

// ---- showing ----

void WinChallengeModePopup::Init(const Args& args) {
    BasePopup::Init(args);
    // OnDisable hides this banner again, so it lasts as long as the popup is enabled.
    if (Tollvar::API::IsInstanceValid())
        Tollvar::API::Instance()->ShowBanner(Tollvar::BannerPosition::Bottom, Tollvar::LocationTracking::none);
    if (GameTool::AudioManager::IsInstanceValid()) GameTool::AudioManager::Instance()->Shot(GameTool::eSoundName::Victory, 1);
}

void WinChallengeModePopup::Start() {
    // The size has to be read before the next line sets the width to 0; GrowBar takes the bar's
    // height from it.
    if (fillImage != nullptr) originalSizeFill = fillImage->GetRectTransform()->SizeDelta();
    SetWidth(fillImage, 0);
    // Both buttons wait for the won picture's tick, so the player cannot leave before the row has
    // played its effect.
    Show(nextButton, false);
    Show(homeButton, false);
    CheckUIEnable();
    if (GameTool::AudioManager::IsInstanceValid()) GameTool::AudioManager::Instance()->Fade(0, 1);
}

void WinChallengeModePopup::OnDisable() {
    if (Tollvar::API::IsInstanceValid()) Tollvar::API::Instance()->HideBanner();
}

// PayWhatIsLeft does nothing once the prize is claimed, so the destroy that follows a normal leave
// does not pay again.
void WinChallengeModePopup::OnDestroy() {
    // The scene went without the popup's buttons: the chain's prize is still paid.
    if (!IsDuplicate()) PayWhatIsLeft();
}

// The number of pictures that have a step in the chain: 3 pictures show 2 for a chain of 2 and 3
// for a chain of 5. Indices below it are valid both for the pictures and for the chain's modes.
int WinChallengeModePopup::Items() const {
    int items = int(listChallengeModeWinItemDisplay.size());
    int length = ChallengeChain::Length();
    return std::min(items, length);
}

// Sets the whole popup from the chain's current step p, counted from 0, which is the mode just
// won; a negative p leaves every picture as not passed.
void WinChallengeModePopup::CheckUIEnable() {
    int p = previousModeChallenge = ChallengeChain::Index();
    int length = ChallengeChain::Length();
    int items = int(listChallengeModeWinItemDisplay.size());
    if (items > length || int(listMinestoneXModeDisplay.size()) > length)
        engine::Log::Warning("WinChallengeModePopup: " + std::to_string(items) + " pictures for a chain of " +
                             std::to_string(length) + "; the extra ones stay hidden");
    if (length > items)
        engine::Log::Warning("WinChallengeModePopup: a chain of " + std::to_string(length) + " has only " +
                             std::to_string(items) + " pictures");
    int shown = Items();
    // Only the arrows before step p are shown at once. The arrow of p itself belongs to the new
    // progress and is faded in by BarGrown.
    for (int i = 0; i < int(listArrowFillImage.size()); ++i)
        if (auto& arrow = listArrowFillImage[size_t(i)]) arrow->GetGameObject()->SetActive(i < p && i < shown);
    for (int i = 0; i < items; ++i)
        if (auto& item = listChallengeModeWinItemDisplay[size_t(i)]) item->GetGameObject()->SetActive(i < shown);
    // The prize is earned only on the last step of a running chain, for example p = 2 with length
    // 3. This must come before the bar and the captions, since they look at rewardState.
    if (ChallengeChain::IsRunning() && p >= 0 && p == length - 1 && length > 0) {
        rewardState = RewardState::Earned;
        ChooseGift();
    }
    if (p >= 0 && p < shown) GrowBar(p);
    for (int i = 0; i < shown; ++i) {
        // With p = 1 in a chain of 3, the pictures get PreviousPassed, CurrentPassed and
        // HaveNotPassed in that order.
        auto status = p < 0    ? StatusChallengeItem::HaveNotPassed
                      : i < p  ? StatusChallengeItem::PreviousPassed
                      : i == p ? StatusChallengeItem::CurrentPassed
                               : StatusChallengeItem::HaveNotPassed;
        listChallengeModeWinItemDisplay[size_t(i)]->UpdateUI(status, ChallengeChain::ModesOf()[size_t(i)]);
    }
    if (subtitleText != nullptr) {
        std::string text;
        // The line stays empty when the table has no row for the mode, and the text for a finished
        // chain replaces it either way.
        if (GameData::IsInstanceValid())
            if (const auto* row = GameData::Instance()->mapModeResourceData.GetInfoMapWithNight(ChallengeChain::CurrentMode()))
                text = row->ModeText + " cleared!";
        if (rewardState == RewardState::Earned) text = "Every mode cleared!";
        subtitleText->SetText(text);
    }
    if (giftCaption != nullptr)
        giftCaption->SetText(rewardState == RewardState::Earned ? "Your grand prize!"
                                                                : "Win them all for the grand prize");
    if (giftSkeleton != nullptr && GameTool::MixSkinManager::IsInstanceValid())
        GameTool::MixSkinManager::Instance()->SetAnimation(giftSkeleton, "idle", true, 1);
    Night::ResultRewards::TrackGameEnd(GamePlayState::win);
}

// Runs the bar from the previous milestone to that of step p in 2 seconds: for p = 1 from 95 to
// 375, for p = 0 from 0 to 95. The width is first set to the starting point because Start left it
// at 0.
void WinChallengeModePopup::GrowBar(int p) {
    if (fillImage == nullptr || p >= int(listMinestoneXModeDisplay.size())) return;
    float from = p > 0 ? listMinestoneXModeDisplay[size_t(p - 1)] : 0;
    float to = listMinestoneXModeDisplay[size_t(p)];
    auto* rect = fillImage->GetRectTransform();
    rect->SetSizeDelta({from, originalSizeFill.y});
    engine::Ref<WinChallengeModePopup> self(this);
    engine::Tweens::DOSizeDelta(engine::Ref<engine::RectTransform>(rect), {to, originalSizeFill.y}, 2.f)
        .SetEase(engine::Ease::InOutQuad)
        .OnComplete([self, p] {
            if (self != nullptr) self->BarGrown(p);
        });
}

void WinChallengeModePopup::BarGrown(int p) {
    if (p < int(listArrowFillImage.size()))
        if (auto arrow = listArrowFillImage[size_t(p)]) {
            // Made transparent before it is activated, so the arrow does not flash at full
            // strength ahead of its fade.
            arrow->SetColor(engine::Color(GameTool::Palette::Gold).WithAlpha(0));
            arrow->GetGameObject()->SetActive(true);
            engine::Tweens::DOFade(arrow, 1.f, 0.5f).SetEase(engine::Ease::Linear);
        }
    // In the middle of a chain the sequence ends here; the gift box opens only for an earned
    // prize.
    if (rewardState != RewardState::Earned) return;
    engine::Ref<WinChallengeModePopup> self(this);
    // Handed to the "open" animation as its callback, or called directly when there is no skeleton
    // or skin manager, so the prize panel does not depend on the animation.
    auto opened = [self] {
        if (self == nullptr) return;
        self->ShowRewardPopup();
        if (GameTool::AudioManager::IsInstanceValid())
            GameTool::AudioManager::Instance()->Shot(GameTool::eSoundName::SuccessReward);
    };
    if (giftSkeleton != nullptr && GameTool::MixSkinManager::IsInstanceValid())
        GameTool::MixSkinManager::Instance()->SetAnimation(giftSkeleton, "open", false, 1, opened);
    else
        opened();
}

// Compares the step with the last one: in a chain of 3, step 1 gives the next button and step 2
// the home button.
void WinChallengeModePopup::CheckShowButtonEndAnim() {
    bool more = ChallengeChain::Index() < ChallengeChain::Length() - 1;
    Show(nextButton, more);
    Show(homeButton, !more);
}

// ---- the prize ----

void WinChallengeModePopup::ChooseGift() {
    coins = diamonds = 0;
    if (Tollvar::FirebaseService::FirebaseRemote::IsInstanceValid()) {
        auto remote = Tollvar::FirebaseService::FirebaseRemote::Instance()->GetChallengeRemote();
        coins = remote->CoinReward;
        diamonds = remote->DiamondReward;
    }
    gift = GiftKind::None;
    giftId = -1;
    if (!GameData::IsInstanceValid()) return;
    auto data = GameData::Instance();
    auto skins = data->ListIdSkinLock();
    if (!skins.empty()) {
        gift = GiftKind::Skin;
        // The list's size is passed as the upper end, which counts on Range leaving that bound
        // out: 4 skins give an index from 0 to 3.
        giftId = skins[size_t(engine::Random::Range(0, int(skins.size())))];
        return;
    }
    auto pets = data->ListIdPetDiamondLock();
    if (!pets.empty()) {
        gift = GiftKind::Pet;
        giftId = pets[size_t(engine::Random::Range(0, int(pets.size())))];
    }
}

// Called both when the panel opens and from PayWhatIsLeft; the flag, raised before the wallet is
// asked, makes the second call do nothing.
void WinChallengeModePopup::GrantGift() {
    if (giftGranted_ || rewardState == RewardState::None) return;
    giftGranted_ = true;
    if (gift == GiftKind::None) return;
    bool skin = gift == GiftKind::Skin;
    // Unlocking and selecting go into one decision, so the new skin or pet is put on in the same
    // step that makes it owned.
    Wallet::Decision decision(skin ? "challenge skin" : "challenge pet");
    if (skin)
        decision.UnlockSkin(giftId).SelectSkin(giftId);
    else
        decision.UnlockPet(giftId).SelectPet(giftId);
    // Tracking and the UpdateSkin event follow only a decision the wallet has made, so listeners
    // are not told of a gift that was refused.
    if (!Wallet::Make(decision)) return;
    if (TrackingManager::IsInstanceValid()) {
        const char* type = skin ? "Skin" : "Pet";
        TrackingManager::Instance()->TrackGameSkin(type, giftId, GameSkinState::unlock, LocationTracking::victory_challenge_popup);
        TrackingManager::Instance()->TrackGameSkin(type, giftId, GameSkinState::select, LocationTracking::victory_challenge_popup);
    }
    GameTool::EventDispatcher::PostEvent(GameTool::EventID::UpdateSkin, this);
}

// Credits diamonds and coins in one decision. A claim passes true and lets the reward flight
// present the amounts; leaving without a claim passes false, so they show at once.
void WinChallengeModePopup::PayCurrency(bool flown) {
    if (currencyPaid_ || rewardState == RewardState::None) return;
    currencyPaid_ = true;
    auto shown = flown ? Wallet::Shown::ByFlight : Wallet::Shown::AtOnce;
    Wallet::Decision decision("challenge prize");
    if (diamonds > 0) decision.Credit(ItemResourceType::Diamond, diamonds, LocationTracking::victory_challenge_popup, shown);
    if (coins > 0) decision.Credit(ItemResourceType::Coin, coins, LocationTracking::victory_challenge_popup, shown);
    // When both amounts are 0 the decision is empty and the wallet is not asked at all.
    if (decision.Empty() || !Wallet::Make(decision)) return;
    if (!flown) return;
    if (coins > 0) GameTool::RewardFlight::Gain(ItemResourceType::Coin, coins);
    if (diamonds > 0) GameTool::RewardFlight::Gain(ItemResourceType::Diamond, diamonds);
}

// Gives what the player has not received yet. From Earned that is gift and currency; from Shown
// the gift is already granted, so only the currency is paid. Setting Claimed turns later calls
// away.
void WinChallengeModePopup::PayWhatIsLeft() {
    if (rewardState == RewardState::None || rewardState == RewardState::Claimed) return;
    GrantGift();
    PayCurrency(false);
    rewardState = RewardState::Claimed;
}

// Moves Earned to Shown and opens the panel; in any other state it does nothing, so the panel
// opens once per prize.
void WinChallengeModePopup::ShowRewardPopup() {
    if (rewardState != RewardState::Earned) return;
    rewardState = RewardState::Shown;
    Show(finishRewardPopup, true);
    if (finishRewardContent != nullptr) {
        engine::Tweens::KillByTarget(finishRewardContent);
        finishRewardContent->SetLocalScale({0, 0, 1});
        // The callback holds the content itself and not the popup, and checks it again, since it
        // may be gone when the first tween ends. The panel swells to 1.2 in 0.5 seconds and
        // settles at 1 in another 0.2.
        auto content = finishRewardContent;
        engine::Tweens::DOScale(content, 1.2f, 0.5f).OnComplete([content] {
            if (content != nullptr) engine::Tweens::DOScale(content, 1.f, 0.2f);
        });
    }
    if (coinRewardTxt != nullptr) coinRewardTxt->SetText(std::to_string(coins));
    if (diamondRewardTxt != nullptr) diamondRewardTxt->SetText(std::to_string(diamonds));
    Show(coinReward, coins > 0);
    Show(diamondReward, diamonds > 0);
    // The gift is granted as soon as it is shown, before the claim button is pressed; coins and
    // diamonds wait for that press.
    GrantGift();
    Show(skinReward, gift != GiftKind::None);
    // From here on it is only drawing. A missing graphic or skin manager leaves the figure as it
    // was built, while the gift has already been dealt with.
    if (gift == GiftKind::None || skinRewardGraphic == nullptr || !GameTool::MixSkinManager::IsInstanceValid()) return;
    auto skins = GameTool::MixSkinManager::Instance();
    if (gift == GiftKind::Skin) {
        // The skin's name is put together from its id, so id 12 asks for "Char/B12"; skins in the
        // character data must follow that pattern.
        skins->SetSkeletonDataAsset(skinRewardGraphic, "Crew/Character", {"Char/B" + std::to_string(giftId)});
        skins->SetAnimation(skinRewardGraphic, "idle", true, 1);
    } else if (GameData::IsInstanceValid()) {
        if (const auto* pet = GameData::Instance()->petResourceData.GetPetResourceInfo(giftId)) {
            skins->SetSkeletonDataAsset(skinRewardGraphic, pet->mainSkeletonDataAsset, {"default"});
            skins->SetAnimation(skinRewardGraphic, "idle", true, 1);
        }
    }
}

// Works only while the prize is in Shown and only once, so repeated presses during the closing
// animation pay nothing more.
void WinChallengeModePopup::ClaimRewardButtonClick() {
    if (claimed_ || rewardState != RewardState::Shown) return;
    claimed_ = true;
    PayCurrency(true);
    rewardState = RewardState::Claimed;
    if (finishRewardContent == nullptr) {
        Show(finishRewardPopup, false);
        return;
    }
    auto content = finishRewardContent;
    auto panel = finishRewardPopup;
    // The opening animation may still be running when the button is pressed; without this both
    // would set the scale at the same time.
    engine::Tweens::KillByTarget(content);
    engine::Tweens::DOScale(content, 1.2f, 0.2f).OnComplete([content, panel] {
        if (content == nullptr) return;
        // The panel is hidden only after the body has shrunk to 0, and its blocker keeps covering
        // the buttons behind until then.
        engine::Tweens::DOScale(content, 0.f, 0.5f).OnComplete([panel] { Show(panel, false); });
    });
}

// ---- leaving ----

void WinChallengeModePopup::NextButtonClick() { Leave(LocationTracking::next_mode_victory_challenge); }

void WinChallengeModePopup::HomeButtonClick() { Leave(LocationTracking::back_home_victory_challenge); }

// Shared by both buttons, which differ only in the tracking place they pass. The flag is not
// lowered again, so a second press during the interstitial or the closing is ignored.
void WinChallengeModePopup::Leave(LocationTracking place) {
    if (leaving_) return;
    leaving_ = true;
    engine::Ref<WinChallengeModePopup> self(this);
    Night::ResultRewards::ShowInterstitial(place, [self] {
        if (self == nullptr) return;
        // Paid before the popup closes, because the end of the close changes the scene. If the
        // popup is already gone by now, OnDestroy has done the paying.
        self->PayWhatIsLeft();
        self->Close([self] {
            if (self != nullptr) self->EventEndAnimClose();
        });
    });
}

// The chain decides where to go, not the button pressed: if it is running and Advance succeeds,
// nothing more happens here; otherwise the home scene is loaded.
void WinChallengeModePopup::EventEndAnimClose() {
    if (ChallengeChain::IsRunning() && ChallengeChain::Advance()) return;
    Night::ResultRewards::LoadHome();
}

}  // namespace Modes
