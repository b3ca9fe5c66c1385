/*
 * Runs the lucky wheel popup from opening to payout. Opening turns the remote configuration into
 * reward rows, hands them to the wheel and sets the free-spin clock. A spin, free or earned by an
 * ad, locks input, turns the wheel and, half a second after it stops, opens the reward panel for
 * the row at the winning piece's index, so rows and pieces must keep the same order. Currency is
 * paid when a panel button is pressed, at most once per panel, while a skin is unlocked as the
 * panel opens.
 */
#include "Home/Wheel/SpinPopup.h"

#include <algorithm>
#include <cstdio>
#include <ctime>

#include "Data/Profile/GameData.h"
#include "Data/Profile/Wallet.h"
#include "GameTool/AbbrevationUtility.h"
#include "GameTool/Audio/AudioManager.h"
#include "GameTool/Events/EventDispatcherExtension.h"
#include "GameTool/Palette.h"
#include "GameTool/Screens/ToastMgr.h"
#include "Home/CurrencyPayout.h"
#include "Home/Wheel/PickerWheel.h"
#include "Presentation/Effects/UIParticleSystem.h"
#include "Presentation/Rig/MixSkinManager.h"
#include "Services/Analytics/TrackingManager.h"
#include "Services/Api/API.h"
#include "Services/Api/BonusCurencyAdsController.h"
#include "Services/FirebaseRemote.h"
#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/rig/SkeletonGraphic.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiBuilder.h"

namespace GameTool {

using Tollvar::API;
using Tollvar::Analytics::TrackingManager;
using Tollvar::FirebaseService::FirebaseRemote;
using namespace Tollvar::Analytics::AnalyticID;

namespace {

// The coins a skin piece turns into when there is no locked skin to offer; see GetData.
constexpr int kSkinFallbackCoins = 1000;

std::string SkinPart(int id) { return "Char/B" + std::to_string(id); }

// Does nothing without the figure or MixSkinManager, so callers need no check of their own. Loop
// below keeps the same rule.
void Dress(const engine::Ref<engine::SkeletonGraphic>& skeleton, int skinId) {
    if (skeleton == nullptr || !MixSkinManager::IsInstanceValid()) return;
    MixSkinManager::Instance()->SetSkinSkeleton(skeleton, {SkinPart(skinId)});
}

void Loop(const engine::Ref<engine::SkeletonGraphic>& skeleton, const std::string& animation) {
    if (skeleton == nullptr || !MixSkinManager::IsInstanceValid()) return;
    MixSkinManager::Instance()->SetAnimation(skeleton, animation, true, 1, nullptr);
}

// std::tm counts years from 1900 and months from 0, so May 2024 becomes 124 and 4. A tm_isdst of
// -1 lets mktime work out for itself whether daylight saving time applies.
std::tm ToTm(const engine::LocalDateTime& t) {
    std::tm tm{};
    tm.tm_year = t.year - 1900;
    tm.tm_mon = t.month - 1;
    tm.tm_mday = t.day;
    tm.tm_hour = t.hour;
    tm.tm_min = t.minute;
    tm.tm_sec = t.second;
    tm.tm_isdst = -1;
    return tm;
}

// The free spin's period: TimeResetSpin hours.
double ResetSeconds() {
    // A setting of 2 gives 7200 seconds. Without the remote configuration the period is 0, which
    // makes CheckTimeSpin find the free spin ready at once.
    return FirebaseRemote::IsInstanceValid() ? double(FirebaseRemote::Instance()->GetSpinConfig()->TimeResetSpin) * 3600 : 0;
}

void Show(const engine::Ref<engine::Button>& button, bool shown) {
    if (button != nullptr) button->GetGameObject()->SetActive(shown);
}

}  // namespace

// ---- the clock's text ----

std::string SpinPopup::FormatTime(const engine::LocalDateTime& t) {
    // With a four-digit year the text takes 19 characters, so 32 bytes hold it and its terminator.
    // SecondsSince reads this same form back, so the two formats must change together.
    char text[32];
    std::snprintf(text, sizeof text, "%04d-%02d-%02d %02d:%02d:%02d", t.year, t.month, t.day, t.hour, t.minute,
                  t.second);
    return text;
}

std::optional<double> SpinPopup::SecondsSince(const std::string& text, const engine::LocalDateTime& now) {
    engine::LocalDateTime then;
    // Catches a character left over after the seconds. A clean text fills six fields; trailing
    // text fills a seventh, and a broken or empty one fewer than six, so both are refused.
    char rest = 0;
    if (std::sscanf(text.c_str(), "%d-%d-%d %d:%d:%d%c", &then.year, &then.month, &then.day, &then.hour,
                    &then.minute, &then.second, &rest) != 6)
        return std::nullopt;
    // Going through calendar time keeps spans across midnight or a month's end right: from
    // 23:59:50 to 00:00:10 the next day is 20 seconds. The result is negative when the saved time
    // is later than now, a case CheckTimeSpin handles.
    std::tm a = ToTm(then), b = ToTm(now);
    std::time_t ta = std::mktime(&a), tb = std::mktime(&b);
    if (ta == std::time_t(-1) || tb == std::time_t(-1)) return std::nullopt;
    return std::difftime(tb, ta);
}

std::string SpinPopup::PayoutMessage(ItemResourceType type, int amount) {
    // Every type but Diamond is worded as coins, so callers pass only these two currencies.
    const char* unit = type == ItemResourceType::Diamond ? "diamond" : "coin";
    return "You got " + std::to_string(amount) + " " + unit + (amount > 1 ? "s" : "");
}

// ---- layout ----

void SpinPopup::RegisterTemplate() {
    PopupDef def;
    def.contentSize = {980, 1560};
    def.closeButton = true;
    BasePopup::RegisterTemplate<SpinPopup>("Screens/SpinPopup", def);
}

void SpinPopup::BuildContent(engine::UiNode content) {
    namespace ui = engine::ui;
    using engine::UiAnchors;
    using engine::Color;
    // The button callbacks below capture this reference and test it for null before they touch the
    // popup.
    engine::Ref<SpinPopup> self(this);
    ui::Label(content, "Title", "LUCKY WHEEL", 84, Palette::Gold)
        .Anchor(UiAnchors::Top()).Size({800, 130}).At({0, -90});
    // The light, the wheel, the burst and the reward body share the offset {0, 150}; move one and
    // the others must follow to stay centred on each other. The wheel frame's animator sits on the
    // light's node.
    auto light = ui::Panel(content, "SpinLight", UiAnchors::Center(), {820, 820}, spinLights[1]).At({0, 150});
    light.RaycastTarget(false);
    spinLight = light.Get<engine::Image>();
    pickerWheelAnim = light.Add<engine::Animator>("WheelFrame");
    wheel = PickerWheel::Build(content, 700);
    engine::UiNode(engine::Ref<engine::GameObject>(wheel->GetGameObject())).At({0, 150});
    spinDoneParticleSystem = UIParticleSystem::MakeBurst(content.GetRectTransform(), "SpinDoneParticle", Palette::Gold, 48);
    engine::UiNode(engine::Ref<engine::GameObject>(spinDoneParticleSystem->GetGameObject())).At({0, 150});

    auto figure = [&](const std::string& name, const std::string& asset, engine::Vector2 at, float scale) {
        auto node = ui::Group(content, name).Anchor(UiAnchors::Center()).Size({10, 10}).At(at);
        auto skeleton = node.Add<engine::SkeletonGraphic>(asset);
        skeleton->SetUnitScale(scale);
        return skeleton;
    };
    charSkeleton = figure("CharSkeleton", "Crew/Character", {-380, 560}, 150);
    petSkeleton = figure("PetSkeleton", "Pets/Pet_0", {390, 560}, 150);
    playerSke = figure("PlayerSke", "Crew/Character", {-370, -560}, 160);

    // Both spin buttons take the same place and size. SetReady and the countdown show one and hide
    // the other, and both are hidden while the wheel turns.
    spinButton = ui::MakeButton(content, "SpinFree", "FREE SPIN", "ButtonGreen", [self] {
        if (self != nullptr) self->SpinButtonClick(false);
    }, self).Anchor(UiAnchors::Bottom()).Size({520, 150}).At({0, 130}).Get<engine::Button>();
    spinAdsButton = ui::MakeButton(content, "SpinAds", "SPIN  [AD]", "Button", [self] {
        if (self != nullptr) self->SpinButtonClick(true);
    }, self).Anchor(UiAnchors::Bottom()).Size({520, 150}).At({0, 130}).Get<engine::Button>();
    Tollvar::BonusCurencyAdsController::AddBadge(spinAdsButton->GetTransform());

    // The reward panel, over the wheel.
    auto panel = ui::Group(content, "RewardPanel");
    ui::Blocker(panel, "RewardDim", Color(0, 0, 0, 0.6f));
    // Body, buttons and "No, thanks" stacked over the wheel, all above the spin button.
    auto body = ui::Panel(panel, "RewardBody", UiAnchors::Center(), {760, 640}, "Panel").At({0, 150});
    ui::Label(body, "RewardTitle", "YOU WON", 72, Palette::Gold).Anchor(UiAnchors::Top()).Size({700, 120}).At({0, -80});
    auto item = ui::Group(body, "RewardItem");
    rewardItemIconImage = ui::Panel(item, "Icon", UiAnchors::Center(), {180, 180}, "Icons/Coin").At({0, 30}).Get<engine::Image>();
    auto skin = ui::Group(body, "RewardSkin");
    auto skinNode = ui::Group(skin, "Figure").Anchor(UiAnchors::Center()).Size({10, 10}).At({0, -80});
    rewardSkinSkeleton = skinNode.Add<engine::SkeletonGraphic>("Crew/Character");
    rewardSkinSkeleton->SetUnitScale(200);
    rewardItemValueText = ui::Label(body, "Value", "", 64).Anchor(UiAnchors::Bottom()).Size({600, 100}).At({0, 90}).Get<engine::Text>();
    auto buttons = ui::Group(panel, "RewardButtons").Anchor(UiAnchors::Center()).Size({900, 140}).At({0, -260});
    // "GET IT" and "x2" get no position of their own within the row, as RewardSpin shows just one
    // of them: "GET IT" for a skin, "x2" for an item.
    getItRewardButton = ui::MakeButton(buttons, "GetIt", "GET IT", "ButtonGreen", [self] {
        if (self != nullptr) self->GetItRewardButtonClick();
    }, self).Size({420, 140}).Get<engine::Button>();
    getX2RewardButton = ui::MakeButton(buttons, "GetX2", "x2  [AD]", "Button", [self] {
        if (self != nullptr) self->GetX2RewardButtonClick();
    }, self).Size({420, 140}).Get<engine::Button>();
    Tollvar::BonusCurencyAdsController::AddBadge(getX2RewardButton->GetTransform());
    // Runs the same handler as "GET IT", since declining the ad still takes the single payout. Its
    // label, icon and amount are separate nodes so that RewardSpin can fill in the won currency.
    auto noThanks = ui::MakeButton(panel, "NoThanks", "", "ButtonGrey", [self] {
        if (self != nullptr) self->GetItRewardButtonClick();
    }, self).Anchor(UiAnchors::Center()).Size({560, 120}).At({0, -420});
    noThanksButton = noThanks.Get<engine::Button>();
    ui::Label(noThanks, "NoThanksText", "No, thanks", 40).Anchor(UiAnchors::Left()).Size({270, 100}).At({30, 0});
    iconRewardNoThanks = ui::Panel(noThanks, "NoThanksIcon", UiAnchors::Right(), {56, 56}, "Icons/Coin").At({-130, 0}).Get<engine::Image>();
    noThanksValueText = ui::Label(noThanks, "NoThanksValue", "", 40).Anchor(UiAnchors::Right()).Size({110, 100}).At({-16, 0}).Get<engine::Text>();
    rewardPanel = panel.Handle();
    rewardPanelChild = engine::Ref<engine::Transform>(body.GetRectTransform());
    listBtnRewardPanelChild = engine::Ref<engine::Transform>(buttons.GetRectTransform());
    rewardItem = item.Handle();
    rewardSkin = skin.Handle();
    // The panel is built once and hidden; RewardSpin opens it for each win and FXCloseRewardPanel
    // hides it again.
    panel.Active(false);

    // Added last, after the reward panel. It is switched on during a spin and again while the
    // reward panel closes.
    lockClickSpiningPanel = ui::Blocker(content, "LockClickSpining").Active(false).Handle();
    wheel->SetNotifText("");
}

// ---- show and hide ----

void SpinPopup::Init(const Args& args) { BasePopup::Init(args); }

void SpinPopup::OnEnable() {
    // Pairs with the removal in OnDisable, so the popup listens only while it is enabled.
    RegisterListener(this, EventID::UpdateSkin, &SpinPopup::OnUpdateSkin);
    // The order matters: SetData passes on the rows GetData builds, and CheckTimeSpin comes after
    // both, so the wheel has its pieces before the clock's text is put on it.
    GetData();
    SetData();
    SetSkin();
    RandomSetSkin();
    CheckTimeSpin();
    if (spinDoneParticleSystem != nullptr) spinDoneParticleSystem->Stop(true);
    if (wheel != nullptr) wheel->StartFX();
}

void SpinPopup::OnDisable() { RemoveListener(this, EventID::UpdateSkin, &SpinPopup::OnUpdateSkin); }

void SpinPopup::OnUpdateSkin() { SetSkin(); }

// ---- the pieces ----

void SpinPopup::GetData() {
    if (!GameData::IsInstanceValid()) return;
    auto data = GameData::Instance();
    // On the very first opening no skin has been drawn yet. It has to be drawn before the loop
    // below, which reads IdSkinSpin for the skin piece.
    if (!data->FirstTimeOpenSpin()) {
        data->SetFirstTimeOpenSpin(true);
        ResetIdSkinSpin();
    }
    // Returning before the clear keeps the rows of an earlier call when the remote configuration
    // is not available.
    if (!FirebaseRemote::IsInstanceValid()) return;
    auto config = FirebaseRemote::Instance()->GetSpinConfig();
    size_t n = config->ListTypeSpinReward.size();
    // The four lists are parallel: entry i of each describes piece i. With lengths 8, 8, 7 and 8
    // only the first 7 rows are built, so no index runs past the shortest list.
    if (config->ListTypeSpin.size() < n || config->ListValueSpin.size() < n || config->ListPercentageSpin.size() < n) {
        engine::Log::Error("SpinPopup: the SpinConfig lists differ in length; only the rows all four hold are used");
        n = std::min({n, config->ListTypeSpin.size(), config->ListValueSpin.size(), config->ListPercentageSpin.size()});
    }
    itemSpinDataInfo.clear();
    for (size_t i = 0; i < n; ++i) {
        RewardConfig row;
        row.rewardType = RewardType(config->ListTypeSpinReward[i]);
        row.itemResourceType = ItemResourceType(config->ListTypeSpin[i]);
        row.listRewardValue = {config->ListValueSpin[i]};
        row.rate = config->ListPercentageSpin[i];
        // The configured value of a skin row is replaced by the id drawn in ResetIdSkinSpin. If
        // none was left to draw (-1), or the player has unlocked that skin since, the piece
        // becomes 1000 coins, so the wheel never offers an owned skin at the time the rows are
        // built.
        if (row.rewardType == RewardType::Skin) {
            int skin = data->IdSkinSpin();
            if (skin == -1 || data->CheckSkinUnlock(skin)) {
                row.rewardType = RewardType::Item;
                row.itemResourceType = ItemResourceType::Coin;
                row.listRewardValue = {kSkinFallbackCoins};
            } else {
                row.listRewardValue = {skin};
            }
        }
        itemSpinDataInfo.push_back(row);
    }
}

void SpinPopup::SetData() {
    // An empty list is not passed on, so the wheel keeps the pieces it has.
    if (wheel != nullptr && !itemSpinDataInfo.empty()) wheel->SetData(itemSpinDataInfo);
}

void SpinPopup::ResetIdSkinSpin() {
    if (!GameData::IsInstanceValid()) return;
    auto data = GameData::Instance();
    auto locked = data->ListIdSkinLock();
    // Draws one of the locked skins at random, or stores -1 when none is locked. This only saves
    // the id; the wheel shows it after the next GetData and SetData.
    data->SetIdSkinSpin(locked.empty() ? -1 : locked[engine::Random::Range(0, int(locked.size()))]);
}

// ---- the free-spin clock ----

void SpinPopup::SetReady(bool ready) {
    // isFreeSpin and the two buttons change together here, so the visible button matches the kind
    // of spin on offer. The "not ready" text is left to the countdown, which rewrites it on each
    // pass.
    isFreeSpin = ready;
    Show(spinButton, ready);
    Show(spinAdsButton, !ready);
    if (ready && wheel != nullptr) wheel->SetNotifText("Ready");
}

void SpinPopup::CheckTimeSpin() {
    if (!GameData::IsInstanceValid()) return;
    auto data = GameData::Instance();
    std::string last = data->TimeSpin();
    // No saved time means that no free spin has been taken yet, so one is ready without any
    // waiting.
    if (last.empty()) {
        SetReady(true);
        if (!data->FirstTimeOpenSpin()) {
            data->SetFirstTimeOpenSpin(true);
            ResetIdSkinSpin();
        }
        return;
    }
    auto elapsed = SecondsSince(last, engine::LocalClock::Now());
    if (!elapsed) engine::Log::Warning("SpinPopup: TimeSpin \"" + last + "\" is not a time; the free spin is ready");
    // A saved time in the future (the clock was moved back) waits one period from now, not more.
    if (elapsed && *elapsed < 0) {
        engine::Log::Warning("SpinPopup: TimeSpin \"" + last + "\" lies in the future; the free spin waits one period from now");
        // Saving the present time replaces the future one, so the next opening counts from here
        // instead of starting another full period.
        data->SetTimeSpin(FormatTime(engine::LocalClock::Now()));
        elapsed = 0;
    }
    // With a period of 8 hours (28800 seconds) and a spin one hour ago, 25200 seconds remain. An
    // unreadable time leaves 0, which takes the ready branch below.
    timeRemaining = elapsed ? float(std::min(ResetSeconds() - *elapsed, ResetSeconds())) : 0;
    // The limit of one second matches the one at which TimeCountDownSpin ends, so a countdown is
    // not started just to finish.
    if (timeRemaining > 1) {
        Show(spinButton, false);
        Show(spinAdsButton, true);
        isFreeSpin = false;
        RestartRoutine("TimeCountDownSpin", TimeCountDownSpin());
    } else {
        SetReady(true);
        ResetIdSkinSpin();
    }
}

void SpinPopup::RestartTimeSpin() {
    // The saved time is what CheckTimeSpin measures from, so the wait goes on across closing the
    // popup.
    if (GameData::IsInstanceValid()) GameData::Instance()->SetTimeSpin(FormatTime(engine::LocalClock::Now()));
    isFreeSpin = false;
    // Sets the full period directly instead of reading the saved time back. The countdown started
    // below takes it from here.
    timeRemaining = float(ResetSeconds());
    Show(spinButton, false);
    Show(spinAdsButton, true);
    PostEvent(this, EventID::UpdateData);
    RestartRoutine("TimeCountDownSpin", TimeCountDownSpin());
}

engine::Routine SpinPopup::TimeCountDownSpin() {
    while (true) {
        // The text is written before the subtraction, so the first pass shows the full remaining
        // time. From 3 it shows 3, waits a second, shows 2, and then reaches 1 and turns ready
        // without another wait.
        if (wheel != nullptr) wheel->SetNotifText("FREE SPIN IN\n" + AbbrevationUtility::AbbrevationTimeHMS(timeRemaining));
        timeRemaining -= 1;
        if (timeRemaining <= 1) {
            SetReady(true);
            // A new skin is drawn first, then the rows are rebuilt around it, then the wheel gets
            // them; in another order the wheel would still show the old skin.
            ResetIdSkinSpin();
            GetData();
            SetData();
            co_return;
        }
        co_await engine::WaitRealtime(1.0);
    }
}

// ---- spinning ----

void SpinPopup::LockInput(bool locked) {
    // The panel covers the content and the close button is disabled separately, so the popup can
    // be neither pressed nor closed by its button while locked.
    if (lockClickSpiningPanel != nullptr) lockClickSpiningPanel->SetActive(locked);
    if (closeButton != nullptr) closeButton->SetInteractable(!locked);
}

void SpinPopup::SpinButtonClick(bool isAds) {
    if (wheel == nullptr || wheel->IsSpinning()) return;
    // Locked before the ad is requested, so a second press cannot ask for another ad or start
    // another spin. The lock is lifted when the ad is not earned, or when the wheel stops.
    LockInput(true);
    if (!isAds) {
        // The new period starts at the press, before the wheel turns, so leaving in the middle of
        // a spin does not give the free spin back.
        if (isFreeSpin) RestartTimeSpin();
        engine::Log::Info("Free Spin");
        BeginSpin(false);
        return;
    }
    engine::Ref<SpinPopup> self(this);
    auto answer = [self](bool earned) {
        if (self == nullptr) return;
        // No ad, no spin: the input is released and nothing else has changed. A missing API takes
        // this same path through answer(false) below.
        if (!earned) {
            self->LockInput(false);
            return;
        }
        // The ad's own bonus is paid here, apart from whatever the wheel then lands on.
        Wallet::PayAdBonus(LocationTracking::bonus_spin_ads);
        self->BeginSpin(true);
    };
    if (API::IsInstanceValid())
        API::Instance()->ShowReward(answer, LocationTracking::spin_ads);
    else
        answer(false);
}

void SpinPopup::BeginSpin(bool isAds) {
    engine::Ref<SpinPopup> self(this);
    // Both callbacks are handed over before Spin is called, so neither the start nor the end of
    // this spin can be missed. They carry isAds, as the hidden button and the closing burst depend
    // on it.
    wheel->OnSpinStart([self, isAds] {
        if (self == nullptr) return;
        engine::Log::Info("Spinning... please wait!!!");
        self->SetAnimSkinShow(false);
        if (self->pickerWheelAnim != nullptr) self->pickerWheelAnim->SetBool("IsSpin", true);
        if (!isAds) Show(self->spinButton, false);
        Show(self->spinAdsButton, false);
        self->RestartRoutine("FlickerLight", self->FlickerLight());
    });
    wheel->OnSpinEnd([self, isAds](const WheelPiece& piece) {
        if (self == nullptr) return;
        SpinPopup* popup = self.Get();
        popup->pieceIndex = piece.Index;
        // The reward waits in a routine of its own, so the rest of this callback can put the popup
        // back to rest first.
        popup->StartRoutine("WaitShowParticleReward", popup->WaitShowParticleReward(piece.Index));
        popup->LockInput(false);
        popup->SetAnimSkinShow(true);
        engine::Log::Info("Completed spin");
        if (popup->pickerWheelAnim != nullptr) popup->pickerWheelAnim->SetBool("IsSpin", false);
        Show(popup->spinAdsButton, true);
        // The flicker may be stopped in either half of its cycle, so the light is set to its
        // resting sprite, index 1, right after.
        popup->StopRoutine("FlickerLight");
        if (popup->spinLight != nullptr) popup->spinLight->SetSprite(popup->spinLights[1]);
        if (isAds && popup->spinDoneParticleSystem != nullptr) popup->spinDoneParticleSystem->Play();
    });
    wheel->Spin();
}

// Has no end of its own: the spin's end callback stops it by name. One full cycle takes a second,
// half of it with each sprite.
engine::Routine SpinPopup::FlickerLight() {
    while (true) {
        if (spinLight != nullptr) spinLight->SetSprite(spinLights[0]);
        co_await engine::Wait(0.5);
        if (spinLight != nullptr) spinLight->SetSprite(spinLights[1]);
        co_await engine::Wait(0.5);
    }
}

engine::Routine SpinPopup::WaitShowParticleReward(int index) {
    co_await engine::Wait(0.5);
    RewardSpin(index);
}

// ---- the reward ----

engine::Routine SpinPopup::DelayShowNoThanks() {
    // Hides the button for three seconds, so that at first the doubling button stands alone.
    // RewardSpin stops this routine by name before it sets up a new panel.
    Show(noThanksButton, false);
    co_await engine::Wait(3.0);
    Show(noThanksButton, true);
}

void SpinPopup::RewardSpin(int index) {
    // Opens the one payout of this panel; ClaimPanel closes it. Without this reset no panel after
    // the first would pay.
    panelPaid_ = false;
    // A wait left over from the previous panel would otherwise bring the button up too early on
    // this one.
    StopRoutine("DelayShowNoThanks");
    Show(noThanksButton, false);
    if (rewardPanel != nullptr) rewardPanel->SetActive(true);
    // Both views are hidden first and the branch for the won type shows its own, so nothing from
    // the last win stays visible.
    if (rewardItem != nullptr) rewardItem->SetActive(false);
    if (rewardSkin != nullptr) rewardSkin->SetActive(false);
    FXShowRewardPanel();
    if (index < 0 || index >= int(itemSpinDataInfo.size())) {
        engine::Log::Error("SpinPopup: no row for the won piece " + std::to_string(index));
        return;
    }
    // The payout later reads this copy, not the list, because the countdown can run out while the
    // panel is open and rebuild itemSpinDataInfo.
    itemReward = itemSpinDataInfo[index];
    int v = itemReward.Value();
    if (itemReward.rewardType == RewardType::Item) {
        if (rewardItem != nullptr) rewardItem->SetActive(true);
        if (GameData::IsInstanceValid())
            if (const auto* row = GameData::Instance()->itemResourceData.GetItemResourceInfo(itemReward.itemResourceType)) {
                if (rewardItemIconImage != nullptr) rewardItemIconImage->SetSprite(row->icon);
                if (iconRewardNoThanks != nullptr) iconRewardNoThanks->SetSprite(row->icon);
            }
        if (rewardItemValueText != nullptr) rewardItemValueText->SetText(std::to_string(v));
        if (noThanksValueText != nullptr) noThanksValueText->SetText(std::to_string(v));
        Show(getItRewardButton, false);
        Show(getX2RewardButton, true);
        // Items are only shown here. The payment waits for a button, as the player may still
        // choose to double it.
        RestartRoutine("DelayShowNoThanks", DelayShowNoThanks());
    } else if (itemReward.rewardType == RewardType::Skin) {
        if (rewardSkin != nullptr) rewardSkin->SetActive(true);
        Dress(playerSke, v);
        Dress(rewardSkinSkeleton, v);
        Loop(rewardSkinSkeleton, "dance_" + std::to_string(engine::Random::Range(1, 7)));
        if (AudioManager::IsInstanceValid()) AudioManager::Instance()->Shot(eSoundName::Wee);
        if (rewardItemValueText != nullptr) rewardItemValueText->SetText("SKIN");
        Show(getItRewardButton, true);
        Show(getX2RewardButton, false);
        // Unlocking and wearing the skin form one wallet decision, and the event and tracking
        // follow only when it goes through. It is made here and not on the button, so the skin is
        // kept even if the panel is never answered.
        if (GameData::IsInstanceValid() && !GameData::Instance()->CheckSkinUnlock(v) &&
            Wallet::Make(Wallet::Decision("wheel skin " + std::to_string(v)).UnlockSkin(v).SelectSkin(v))) {
            PostEvent(this, EventID::UpdateSkin);
            if (TrackingManager::IsInstanceValid()) {
                TrackingManager::Instance()->TrackGameSkin("Skin", v, GameSkinState::unlock, LocationTracking::spin_popup);
                TrackingManager::Instance()->TrackGameSkin("Skin", v, GameSkinState::select, LocationTracking::spin_popup);
            }
        }
        // The won skin must not come up again, so another is drawn now. The pieces follow when
        // GetItRewardButtonClick rebuilds the rows.
        ResetIdSkinSpin();
    }
    if (AudioManager::IsInstanceValid()) AudioManager::Instance()->Shot(eSoundName::SuccessReward);
}

bool SpinPopup::ClaimPanel() {
    // Test and claim in one step: the first caller gets true and later ones get false until
    // RewardSpin opens the next panel. Both payout handlers must pass through here before they
    // pay.
    if (panelPaid_) return false;
    panelPaid_ = true;
    return true;
}

void SpinPopup::FinishPayout(const std::string& message) {
    if (wheel != nullptr) wheel->UpdateDisplay(pieceIndex);
    if (ToastMgr::IsInstanceValid()) ToastMgr::Instance()->Show(message);
    FXCloseRewardPanel();
    PostEvent(this, EventID::UpdateData);
}

void SpinPopup::GetItRewardButtonClick() {
    if (!ClaimPanel()) return;  // the panel paid already (its doubled payout came first)
    int v = itemReward.Value();
    std::string message;
    if (itemReward.rewardType == RewardType::Skin) {
        // RewardSpin has normally put the skin on already, so this acts only when another one is
        // selected by now.
        if (GameData::IsInstanceValid() && GameData::Instance()->SkinSelectedID() != v)
            Wallet::Make(Wallet::Decision("wheel skin worn").SelectSkin(v));
        // Rebuilt now that the skin is owned, so its piece changes to the newly drawn skin or to
        // the coin fallback.
        GetData();
        SetData();
        PostEvent(this, EventID::UpdateSkin);
        PostEvent(this, EventID::UpdateData);
        message = "Unlock New Skin";
    } else if (itemReward.rewardType == RewardType::Item &&
               (itemReward.itemResourceType == ItemResourceType::Coin ||
                itemReward.itemResourceType == ItemResourceType::Diamond)) {
        // Only coins and diamonds are paid here. A win of 500 coins pays 500 and reports "You got
        // 500 coins".
        Home::PayCurrency(Wallet::Decision("wheel piece"), itemReward.itemResourceType, v, LocationTracking::reward_spin);
        message = PayoutMessage(itemReward.itemResourceType, v);
    }
    FinishPayout(message);
}

void SpinPopup::GetX2RewardButtonClick() {
    // No second request while the ad runs; the panel pays once, whichever button comes first.
    if (x2Busy_ || panelPaid_) return;
    // Set before the request and cleared first thing in the answer, so an ad that fails leaves the
    // button usable for another try.
    x2Busy_ = true;
    if (getX2RewardButton != nullptr) getX2RewardButton->SetInteractable(false);
    engine::Ref<SpinPopup> self(this);
    auto answer = [self](bool earned) {
        if (self == nullptr) return;
        SpinPopup* popup = self.Get();
        popup->x2Busy_ = false;
        if (popup->getX2RewardButton != nullptr) popup->getX2RewardButton->SetInteractable(true);
        // Not earned, or the panel was taken single while the answer was on its way.
        if (!earned || !popup->ClaimPanel()) return;
        popup->StopRoutine("DelayShowNoThanks");
        Show(popup->noThanksButton, true);
        // A piece worth 500 pays 1000.
        int doubled = 2 * popup->itemReward.Value();
        std::string message;
        // The ad's bonus and the doubled piece are one decision.
        Wallet::Decision decision("wheel piece doubled");
        decision.CreditAdBonus(LocationTracking::bonus_x2_reward_spin);
        if (popup->itemReward.itemResourceType == ItemResourceType::Coin ||
            popup->itemReward.itemResourceType == ItemResourceType::Diamond) {
            // The decision already holds the ad's bonus and is moved into the payment, so it must
            // not be used after this call. For other items nothing is doubled and only the bonus,
            // if there is one, is booked below.
            Home::PayCurrency(std::move(decision), popup->itemReward.itemResourceType, doubled, LocationTracking::x2_reward_spin);
            message = PayoutMessage(popup->itemReward.itemResourceType, doubled);
        } else if (!decision.Empty()) {
            Wallet::Make(decision);
        }
        popup->FinishPayout(message);
    };
    if (API::IsInstanceValid())
        API::Instance()->ShowReward(answer, LocationTracking::x2_reward_spin);
    else
        answer(false);
}

// ---- figures and effects ----

void SpinPopup::SetSkin() {
    if (GameData::IsInstanceValid()) Dress(playerSke, GameData::Instance()->SkinSelectedID());
}

void SpinPopup::RandomSetSkin() {
    // The two side figures get a random look at each opening, unlike playerSke, which wears the
    // player's selected skin.
    Dress(charSkeleton, engine::Random::Range(1, 28));
    if (petSkeleton != nullptr && GameData::IsInstanceValid() && MixSkinManager::IsInstanceValid())
        if (const auto* pet = GameData::Instance()->petResourceData.GetPetResourceInfo(engine::Random::Range(0, 9)))
            MixSkinManager::Instance()->SetSkeletonDataAsset(petSkeleton, pet->mainSkeletonDataAsset, {"default"});
    SetAnimSkinShow(true);
}

void SpinPopup::SetAnimSkinShow(bool idle) {
    Loop(charSkeleton, idle ? "idle" : "dance_6");
    Loop(petSkeleton, idle ? "idle" : "idle_smile");
}

void SpinPopup::FXShowRewardPanel() {
    for (auto* t : {rewardPanelChild.Get(), listBtnRewardPanelChild.Get()}) {
        if (!t) continue;
        // Tweens still running from an earlier opening or closing would go on changing the scale,
        // so they are ended before the start value is set.
        engine::Tweens::KillByTarget(engine::Ref<engine::Transform>(t));
        t->SetLocalScale({0, 0, 1});
    }
    auto grow = [](const engine::Ref<engine::Transform>& t, float delay) {
        if (t == nullptr) return;
        // Overshoots to 1.2 in 0.2 seconds, then settles at 1 in 0.05. The second tween's delay
        // equals the first one's length, so they run in turn; the buttons start at 0.25, just as
        // the body has finished.
        engine::Tweens::DOScale(t, 1.2f, 0.2f).SetEase(engine::Ease::Linear).SetDelay(delay);
        engine::Tweens::DOScale(t, 1.f, 0.05f).SetEase(engine::Ease::Linear).SetDelay(delay + 0.2f);
    };
    grow(rewardPanelChild, 0);
    grow(listBtnRewardPanelChild, 0.25f);
}

void SpinPopup::FXCloseRewardPanel() {
    // Blocks presses while the panel shrinks. The close button is left as it is, unlike in
    // LockInput.
    if (lockClickSpiningPanel != nullptr) lockClickSpiningPanel->SetActive(true);
    for (auto* t : {rewardPanelChild.Get(), listBtnRewardPanelChild.Get()}) {
        if (!t) continue;
        engine::Tweens::KillByTarget(engine::Ref<engine::Transform>(t));
        t->SetLocalScale({1, 1, 1});
    }
    auto shrink = [](const engine::Ref<engine::Transform>& t, float delay) {
        if (t == nullptr) return;
        // The opening in reverse: a short swell to 1.2, then down to 0. The buttons go first and
        // the body follows at 0.25.
        engine::Tweens::DOScale(t, 1.2f, 0.05f).SetEase(engine::Ease::Linear).SetDelay(delay);
        engine::Tweens::DOScale(t, 0.f, 0.2f).SetEase(engine::Ease::Linear).SetDelay(delay + 0.05f);
    };
    shrink(listBtnRewardPanelChild, 0);
    shrink(rewardPanelChild, 0.25f);
    engine::Ref<SpinPopup> self(this);
    // Half a second is when the body's shrink ends (0.25 + 0.05 + 0.2). If the tween times change,
    // this delay must change too, or the panel vanishes early or blocks input for too long.
    Invoke("HideRewardPanel", 0.5f, [self] {
        if (self == nullptr) return;
        if (self->rewardPanel != nullptr) self->rewardPanel->SetActive(false);
        if (self->lockClickSpiningPanel != nullptr) self->lockClickSpiningPanel->SetActive(false);
    });
}

}  // namespace GameTool
