/*
 * Builds the seven-card reward ladder, paints it from the profile and the remote config, and pays
 * the current day's card. BuildContent makes the widgets, Init resets them for an opening and
 * CheckCollectDaily paints them. A press on the claim button leads to ClaimReward, which books the
 * reward and the step up the ladder as one wallet decision, then hands over to EffReward. Two
 * timed routines finish: a skin opens its own panel first, and CheckClaimedDaily stamps the card
 * and closes the popup. The profile's index has moved on by then, so claimedIndex_ remembers which
 * card was paid.
 */
#include "Home/Daily/DailyRewardPopup.h"

#include "Data/Profile/GameData.h"
#include "Data/Profile/Wallet.h"
#include "GameTool/Events/EventDispatcherExtension.h"
#include "GameTool/Palette.h"
#include "GameTool/Screens/ToastMgr.h"
#include "Presentation/Effects/RewardFlight.h"
#include "Presentation/Effects/UIParticleSystem.h"
#include "Presentation/Rig/MixSkinManager.h"
#include "Services/Analytics/TrackingManager.h"
#include "Services/FirebaseRemote.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/rig/SkeletonGraphic.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiBuilder.h"

namespace GameTool {

using Tollvar::Analytics::AnalyticMap;
using Tollvar::Analytics::TrackingManager;
using namespace Tollvar::Analytics::AnalyticID;

namespace {

// Returns a copy, so a caller works on one set of values throughout; without the remote service it
// falls back to a default-constructed config.
Tollvar::FirebaseService::DailyRewardConfig Config() {
    if (Tollvar::FirebaseService::FirebaseRemote::IsInstanceValid())
        return *Tollvar::FirebaseService::FirebaseRemote::Instance()->GetDailyRewardConfig();
    return {};
}

// Day 7's card: the x of each column, with the skin and without it.
constexpr float kDaySevenWithSkin[3] = {-280, 0, 280};
// The order is skin, coins, diamonds above but coins, diamonds here, so the coins are index 1 in
// one array and index 0 in the other.
constexpr float kDaySevenWithoutSkin[2] = {-150, 150};

std::string Plus(int value) { return "+" + std::to_string(value); }

void Set(const engine::Ref<engine::Text>& text, const std::string& value) {
    if (text != nullptr) text->SetText(value);
}

void Active(const engine::Ref<engine::GameObject>& object, bool active) {
    if (object != nullptr) object->SetActive(active);
}

}  // namespace

// True means the day has already been claimed. Day 45 stored with a year matches on day 45 of that
// year alone; stored with year 0 it matches day 45 of whatever year it is now.
bool DailyRewardPopup::ClaimedToday(int dayOfYear, int year, const engine::LocalDateTime& today) {
    return dayOfYear == today.dayOfYear && (year == 0 || year == today.year);
}

void DailyRewardPopup::RegisterTemplate() {
    PopupDef def;
    def.contentSize = {980, 1560};
    // With no close button and no back key, the popup's way out is the claim itself:
    // CheckClaimedDaily ends in CloseButtonClick.
    def.closeButton = false;
    def.closeOnBackKey = false;
    BasePopup::RegisterTemplate<DailyRewardPopup>("Screens/DailyRewardPopup", def);
}

void DailyRewardPopup::BuildContent(engine::UiNode content) {
    namespace ui = engine::ui;
    using engine::Color;
    using engine::UiAnchors;
    engine::Ref<DailyRewardPopup> self(this);
    ui::Label(content, "Title", "DAILY REWARD", 80, Palette::Gold)
        .Anchor(UiAnchors::Top()).Size({900, 130}).At({0, -40});
    // Days 1 to 6 in two rows of three, day 7 across the third row, the CLAIM button well below.
    // Each card: its day at the top, its picture in the middle and its amount at the bottom, the
    // letters of both some 30 units clear of the picture.
    for (int k = 0; k < kDays; ++k) {
        bool wide = k == 6;
        engine::Vector2 size = wide ? engine::Vector2{860, 300} : engine::Vector2{270, 320};
        // Days 1 to 6 take column k % 3 and row k / 3. Day 5 (k = 4) is column 1, row 1, so x =
        // -290 + 290 = 0 and y = 420 - 360 = 60. Steps of 290 and 360 leave gaps of 20 and 40
        // between cards of 270 by 320.
        engine::Vector2 at = wide ? engine::Vector2{0, -280} : engine::Vector2{-290.f + 290.f * float(k % 3), 420.f - 360.f * float(k / 3)};
        float pictureX = wide ? kDaySevenWithSkin[1] : 0.f;
        auto card = ui::Panel(content, "Day" + std::to_string(k + 1), UiAnchors::Center(), size, "RoundedRect",
                              Palette::Floor).At(at);
        card.RaycastTarget(false);
        // The highlight is 24 units larger than the card, which leaves a rim of 12 on each side.
        // It stays hidden until CheckCollectDaily finds this card open for a claim.
        auto can = ui::Panel(card, "CanGet", UiAnchors::Center(), {size.x + 24, size.y + 24}, "DailyCanGet").Active(false);
        can.RaycastTarget(false);
        can.ToFront();
        dayTxts[k] = ui::Label(card, "DayText", "Day " + std::to_string(k + 1), 40, Palette::Visor)
                         .Anchor(UiAnchors::Top()).Size({size.x, 56}).At({0, -14}).Get<engine::Text>();
        icons[k] = ui::Panel(card, "Icon", UiAnchors::Center(), {100, 100}, "Icons/Coin").At({pictureX, 0}).Get<engine::Image>();
        valueReward[k] = ui::Label(card, "Value", "", 44).Anchor(UiAnchors::Bottom()).Size({wide ? 260.f : size.x, 60}).At({pictureX, 14})
                             .Get<engine::Text>();
        if (wide) {
            float diamondX = kDaySevenWithSkin[2];
            ui::Panel(card, "DiamondIcon", UiAnchors::Center(), {90, 90}, "Icons/Diamond").At({diamondX, 0});
            valueDiamondDay7 = ui::Label(card, "DiamondValue", "", 44).Anchor(UiAnchors::Bottom()).Size({260, 60}).At({diamondX, 14})
                                   .Get<engine::Text>();
            // The skin in a column of its own, captioned as days 3 and 5 caption theirs.
            skinDay7 = ui::Panel(card, "SkinDay7", UiAnchors::Center(), {110, 110}, "Icons/Skin").At({kDaySevenWithSkin[0], 0})
                           .Get<engine::Image>();
            skinDay7Text = ui::Label(card, "SkinText", "SKIN", 44).Anchor(UiAnchors::Bottom()).Size({260, 60})
                               .At({kDaySevenWithSkin[0], 14}).Get<engine::Text>();
        }
        // The shade and the check hang under one group, so switching claimeds[k] shows or hides
        // both. The check also has a switch of its own and needs both to be on.
        auto claimedMark = ui::Group(card, "Claimed");
        blackImages[k] = ui::Panel(claimedMark, "Black", UiAnchors::Center(), size, "RoundedRect", Color(0, 0, 0, 0.5f))
                             .Get<engine::Image>();
        iconChecks[k] = ui::Panel(claimedMark, "Check", UiAnchors::Center(), {120, 120}, "DailyCheck").Get<engine::Image>();
        claimeds[k] = claimedMark.Handle();
        canGets[k] = can.Handle();
        claimedMark.Active(false);
        getRewardEff[k] = UIParticleSystem::MakeBurst(card.GetRectTransform(), "RewardEff", Palette::Gold, 28);
    }
    claim = ui::MakeButton(content, "Claim", "CLAIM", "ButtonGreen", [self] {
        if (self != nullptr) self->ClickClaimButton();
    }, self).Anchor(UiAnchors::Bottom()).Size({520, 150}).At({0, 100}).Get<engine::Button>();
    // The claim's alternatives, side by side on its row.
    noThanks = ui::MakeButton(content, "NoThanks", "CLAIM", "ButtonGrey", [self] {
        if (self != nullptr) self->ClickNoThanksButton();
    }, self).Anchor(UiAnchors::Bottom()).Size({400, 120}).At({230, 115}).Get<engine::Button>();
    claimX2 = ui::MakeButton(content, "ClaimX2", "x2  [AD]", "Button", nullptr, self)
                  .Anchor(UiAnchors::Bottom()).Size({400, 120}).At({-230, 115}).Get<engine::Button>();
    auto skinPanel = ui::Group(content, "RewardSkin");
    ui::Blocker(skinPanel, "SkinDim", Color(0, 0, 0, 0.7f));
    ui::Label(skinPanel, "SkinTitle", "NEW SKIN!", 80, Palette::Gold)
        .Anchor(UiAnchors::Center())
        .Size({800, 130})
        .At({0, 420});
    auto figure = ui::Group(skinPanel, "Figure").Anchor(UiAnchors::Center()).Size({10, 10}).At({0, -80});
    // The figure is built without its reward: WaitToShowSkinRewardePopup gives it the skin and the
    // dance just before the panel opens.
    charReward = figure.Add<engine::SkeletonGraphic>("Crew/Character");
    charReward->SetUnitScale(260);
    claimSkinBtn = ui::MakeButton(skinPanel, "ClaimSkin", "GET IT", "ButtonGreen", [self] {
        if (self != nullptr) self->ClaimSkinRewardClick();
    }, self).Anchor(UiAnchors::Center()).Size({460, 140}).At({0, -420}).Get<engine::Button>();
    rewardSkinPopup = skinPanel.Handle();
    skinPanel.Active(false);
}

void DailyRewardPopup::Init(const Args& args) {
    BasePopup::Init(args);
    // Cleared before CheckCollectDaily runs, because that method restores the claim button only
    // while isClaimed is false.
    isClaimed = false;
    if (claim != nullptr) claim->GetGameObject()->SetActive(true);
    if (claimX2 != nullptr) claimX2->GetGameObject()->SetActive(false);
    if (noThanks != nullptr) noThanks->GetGameObject()->SetActive(false);
    CheckDay();
    CheckCollectDaily();
    for (auto& burst : getRewardEff)
        if (burst != nullptr) burst->Stop(true);
}

// A Day of 0 is taken as a ladder not yet begun, and today's day of the year is recorded as its
// first. A booked claim adds 1 to Day, so from 0 it becomes 1 and the test no longer holds.
void DailyRewardPopup::CheckDay() {
    if (!GameData::IsInstanceValid()) return;
    auto data = GameData::Instance();
    if (data->Day() == 0) data->SetFirstDay(engine::LocalClock::Now().dayOfYear);
}

void DailyRewardPopup::ShowButtonOnHasSkin() {
    if (claim != nullptr) claim->GetGameObject()->SetActive(true);
    if (claimX2 != nullptr) claimX2->GetGameObject()->SetActive(false);
    if (noThanks != nullptr) noThanks->GetGameObject()->SetActive(false);
}

void DailyRewardPopup::CheckCollectDaily() {
    if (!GameData::IsInstanceValid()) return;
    auto data = GameData::Instance();
    auto config = Config();
    // The seventh claim leaves the index at 7. If the popup opens again after that, the ladder
    // wraps to day 1 in the profile itself and the old checks go dark.
    if (data->IndexOfDayDaily() > 6) {
        data->SetIndexOfDayDaily(0);
        for (auto& check : iconChecks)
            if (check != nullptr) check->GetGameObject()->SetActive(false);
    }
    if (!isClaimed) ShowButtonOnHasSkin();
    int index = data->IndexOfDayDaily();
    auto icon = [this](int k, const std::string& sprite) {
        if (icons[k] != nullptr) icons[k]->SetSprite(sprite);
    };
    auto skinIcon = [&](int k, int skin) {
        const auto* row = data->skinResourceData.GetSkinResourceInfo(skin);
        icon(k, row ? row->icon : "Icons/Skin");
    };
    // The zeros for days 3 and 5 are placeholders: those days may pay a skin and are painted
    // further down. The loop reads entries 0, 1, 3 and 5 alone, so day 7 needs no entry here.
    const int gifts[] = {config.DailyGiftDay1, config.DailyGiftDay2, 0, config.DailyGiftDay4, 0, config.DailyGiftDay6};
    const bool diamonds[] = {true, false, false, false, false, true};
    for (int k = 0; k < kDays; ++k) {
        Set(dayTxts[k], "Day " + std::to_string(k + 1));
        if (k == 0 || k == 1 || k == 3 || k == 5) {
            Set(valueReward[k], Plus(gifts[k]));
            icon(k, diamonds[k] ? "Icons/Diamond" : "Icons/Coin");
        }
    }
    for (auto [k, skin, coins] : {std::tuple{2, config.DailySkinDay3, config.DailyGiftDay3},
                                  std::tuple{4, config.DailySkinDay5, config.DailyGiftDay5}}) {
        // A day already passed is left as it is. Its skin would now count as owned, so repainting
        // would show coins even where the skin was what the player got.
        if (index > k) continue;
        if (data->CheckSkinUnlock(skin)) {
            icon(k, "Icons/Coin");
            Set(valueReward[k], Plus(coins));
        } else {
            skinIcon(k, skin);
            Set(valueReward[k], "SKIN");
        }
    }
    if (index <= 6) {
        // Ownership decides the whole card: an unowned skin gets its column and the plain amounts,
        // an owned one loses the column and the HadSkin amounts apply. ClaimReward makes the same
        // choice, so the two have to change together for the card to show what is paid.
        bool owned = data->CheckSkinUnlock(config.DailySkinDay7);
        icon(6, "Icons/Coin");
        if (!owned && skinDay7 != nullptr) {
            const auto* row = data->skinResourceData.GetSkinResourceInfo(config.DailySkinDay7);
            skinDay7->SetSprite(row ? row->icon : "Icons/Skin");
        }
        PlaceDaySevenColumns(!owned);
        Set(valueReward[6], Plus(owned ? config.DailyGiftDay7HadSkin : config.DailyGiftDay7));
        Set(valueDiamondDay7, Plus(owned ? config.DiamonDay7HadSkin : config.DiamonDay7));
    }
    bool claimedToday = ClaimedToday(data->DayClamReward(), data->YearClamReward(), engine::LocalClock::Now());
    for (int k = 0; k < kDays; ++k) {
        // With index 3, days 1 to 3 are stamped and day 4 is next. Day 4 is highlighted unless a
        // claim was already booked today, since that claim has moved the index on but the next one
        // must wait for another date.
        Active(claimeds[k], k < index);
        // The group alone is not enough here, because the wrap above switches the checks off one
        // by one.
        if (k < index && iconChecks[k] != nullptr) iconChecks[k]->GetGameObject()->SetActive(true);
        Active(canGets[k], k == index && !claimedToday);
    }
}

// Moves the coin and diamond columns along x and keeps their heights. With the skin they stand at
// 0 and 280 beside the skin at -280; without it the two spread to -150 and 150, so no hole is
// left.
void DailyRewardPopup::PlaceDaySevenColumns(bool withSkin) {
    if (skinDay7 != nullptr) skinDay7->GetGameObject()->SetActive(withSkin);
    if (skinDay7Text != nullptr) skinDay7Text->GetGameObject()->SetActive(withSkin);
    float coinX = withSkin ? kDaySevenWithSkin[1] : kDaySevenWithoutSkin[0];
    float diamondX = withSkin ? kDaySevenWithSkin[2] : kDaySevenWithoutSkin[1];
    auto moveX = [](engine::Transform* t, float x) {
        if (t == nullptr) return;
        auto* rt = t->GetGameObject()->GetRectTransform();
        rt->SetAnchoredPosition({x, rt->AnchoredPosition().y});
    };
    if (icons[6] != nullptr) moveX(icons[6]->GetTransform(), coinX);
    if (valueReward[6] != nullptr) moveX(valueReward[6]->GetTransform(), coinX);
    if (valueDiamondDay7 != nullptr) {
        moveX(valueDiamondDay7->GetTransform(), diamondX);
        // The diamond picture has no field, so it is looked up by name under the same card. The
        // name must stay the one BuildContent gives it, or the amount would move without its
        // picture.
        moveX(valueDiamondDay7->GetTransform()->Parent()->Find("DiamondIcon"), diamondX);
    }
}

// isClaimed makes a second press in the same opening do nothing, whichever button it comes from,
// as ClickNoThanksButton leads here too. Init clears it for the next opening.
void DailyRewardPopup::ClickClaimButton() {
    if (isClaimed) return;
    ClaimReward(1);
    isClaimed = true;
    if (claim != nullptr) claim->GetGameObject()->SetActive(false);
}

// Pays the card at the profile's index. The multiplier applies to currencies and not to a skin: a
// day of 100 coins with m = 2 credits 200. The ladder moves in the same decision as the reward, so
// a refused decision leaves the day unpaid and still current.
void DailyRewardPopup::ClaimReward(int m) {
    if (!GameData::IsInstanceValid()) return;
    auto data = GameData::Instance();
    auto config = Config();
    int i = data->IndexOfDayDaily();
    // Unlike CheckCollectDaily, which wraps a high index, this refuses it. The burst lookup below
    // and the default case of the switch both rely on i being 0 to 6.
    if (i < 0 || i >= kDays) {
        engine::Log::Error("DailyRewardPopup: no day " + std::to_string(i + 1) + " on the ladder");
        return;
    }
    // The tracked day counts from 1. The map is handed on by address, so it has to outlive the
    // credits, the Make call and the skin tracking below.
    AnalyticMap map = {{"daily_day", int32_t(i + 1)}};
    // The day's reward, the day and the ladder's index are one decision, made at the claim.
    Wallet::Decision decision("daily reward day " + std::to_string(i + 1));
    int coins = 0, diamonds = 0, skin = 0;
    // Adds up what it books. The credits are marked as shown by flight, so the flights at the end
    // must carry these same totals. An amount of 0 or less is left out of both.
    auto credit = [&](ItemResourceType type, int amount, const AnalyticMap* extras) {
        if (amount <= 0) return;
        decision.Credit(type, amount, LocationTracking::daily_reward_popup, Wallet::Shown::ByFlight, extras);
        (type == ItemResourceType::Coin ? coins : diamonds) += amount;
    };
    // A skin already owned is replaced by coins. The skin is only noted here; it joins the
    // decision after the switch.
    auto skinDay = [&](int id, int fallbackCoins) {
        if (!data->CheckSkinUnlock(id)) skin = id;
        else credit(ItemResourceType::Coin, fallbackCoins * m, &map);
    };
    switch (i) {
        case 0: credit(ItemResourceType::Diamond, config.DailyGiftDay1 * m, &map); break;
        case 1: credit(ItemResourceType::Coin, config.DailyGiftDay2 * m, &map); break;
        case 2: skinDay(config.DailySkinDay3, config.DailyGiftDay3); break;
        case 3: credit(ItemResourceType::Coin, config.DailyGiftDay4 * m, &map); break;
        case 4: skinDay(config.DailySkinDay5, config.DailyGiftDay5); break;
        case 5: credit(ItemResourceType::Diamond, config.DailyGiftDay6 * m, &map); break;
        // Only i == 6 gets here. While the skin is still to be given, the currencies are booked
        // without the day in their tracking; once it is owned, they carry it.
        default:
            if (!data->CheckSkinUnlock(config.DailySkinDay7)) {
                skin = config.DailySkinDay7;
                credit(ItemResourceType::Coin, config.DailyGiftDay7 * m, nullptr);
                credit(ItemResourceType::Diamond, config.DiamonDay7 * m, nullptr);
            } else {
                credit(ItemResourceType::Coin, config.DailyGiftDay7HadSkin * m, &map);
                credit(ItemResourceType::Diamond, config.DiamonDay7HadSkin * m, &map);
            }
            break;
    }
    if (skin != 0) decision.UnlockSkin(skin).SelectSkin(skin);
    // Read once, so that the day and the year belong together: two readings around midnight on 31
    // December could store day 365 with the new year.
    auto today = engine::LocalClock::Now();
    // The four fields listed are the four the lambda writes; keep the list and the body in step.
    decision.Change({eData::DayClamReward, eData::YearClamReward, eData::IndexOfDayDaily, eData::Day},
                    [today](GameDataSave& d) {
                        d.DayClamReward = today.dayOfYear;
                        d.YearClamReward = today.year;
                        d.IndexOfDayDaily += 1;
                        d.Day += 1;
                    });
    if (!Wallet::Make(decision)) return;
    // The profile's index is already i + 1 here. After claiming day 3 it reads 3, while the card
    // to stamp is 2.
    claimedIndex_ = i;
    if (auto burst = getRewardEff[size_t(i)]; burst != nullptr) {
        burst->GetGameObject()->SetActive(true);
        burst->Play();
    }
    if (skin != 0) {
        // Posted after the decision is made, so a listener that reads the profile finds the new
        // skin there.
        PostEvent(this, EventID::UpdateSkin);
        // Day 7's skin, like its currencies, is tracked without the day.
        const AnalyticMap* extras = i == kDays - 1 ? nullptr : &map;
        if (TrackingManager::IsInstanceValid()) {
            TrackingManager::Instance()->TrackGameSkin("Skin", skin, GameSkinState::unlock, LocationTracking::daily_reward_popup, extras);
            TrackingManager::Instance()->TrackGameSkin("Skin", skin, GameSkinState::select, LocationTracking::daily_reward_popup, extras);
        }
    }
    RewardFlight::Gain(ItemResourceType::Coin, coins);
    RewardFlight::Gain(ItemResourceType::Diamond, diamonds);
    EffReward(coins, diamonds, skin);
    if (ToastMgr::IsInstanceValid()) ToastMgr::Instance()->Show("SUCCESS REWARD");
}

// The claim is saved and its currencies are flying; this schedules what follows: the skin panel,
// or the stamp.
void DailyRewardPopup::EffReward(int coinRewardDay, int diamondRewardDay, int skinDay) {
    // Flying currency gets 2 seconds before the next step. Day 3 paying just its skin waits 1
    // second, day 7 paying skin and coins waits 2, and a day paying nothing at all waits 0.5.
    bool flew = coinRewardDay > 0 || diamondRewardDay > 0;
    if (skinDay != 0) {  // skin 0 is the one every player owns
        // The stamp is not scheduled on this path: the popup stays open until the player presses
        // the skin panel's button, which starts it.
        StartRoutine("WaitToShowSkinRewardePopup", WaitToShowSkinRewardePopup(skinDay, flew ? 2.f : 1.f));
        return;
    }
    StartRoutine("CheckClaimedDaily", CheckClaimedDaily(flew ? 2.f : 0.5f));
}

// Dresses the figure before showing the panel, so it never appears in an earlier skin. The panel
// opens even when the figure can't be dressed, because its button is what leads on to the stamp
// and the close.
engine::Routine DailyRewardPopup::WaitToShowSkinRewardePopup(int idSkin, float timeDelay) {
    co_await engine::Wait(timeDelay);
    if (charReward != nullptr && MixSkinManager::IsInstanceValid()) {
        MixSkinManager::Instance()->SetSkinSkeleton(charReward, {"Char/B" + std::to_string(idSkin)});
        MixSkinManager::Instance()->SetAnimation(charReward, "dance_6", true, 1, nullptr);
    }
    if (rewardSkinPopup != nullptr) rewardSkinPopup->SetActive(true);
}

void DailyRewardPopup::ClaimSkinRewardClick() {
    StartRoutine("CheckClaimedDaily", CheckClaimedDaily(0.2f));
    if (rewardSkinPopup != nullptr) rewardSkinPopup->SetActive(false);
}

// Stamps the paid card after the given wait, then closes the popup. Both the plain path and the
// skin panel's button end here.
engine::Routine DailyRewardPopup::CheckClaimedDaily(float time) {
    co_await engine::Wait(time);
    if (!GameData::IsInstanceValid()) co_return;
    int i = std::clamp(claimedIndex_, 0, kDays - 1);
    Active(claimeds[i], true);
    if (blackImages[i] != nullptr) {
        // The shade is built at its final alpha of 0.5, so it must start from 0 for the fade to be
        // seen.
        blackImages[i]->SetColor(engine::Color(0, 0, 0, 0));
        engine::Tweens::DOFade(blackImages[i], 0.5f, 0.5f).SetEase(engine::Ease::Linear);
    }
    if (iconChecks[i] != nullptr) {
        engine::Ref<engine::Transform> t(iconChecks[i]->GetTransform());
        // The check starts at double size and shrinks to 1 in 0.2 seconds, like a stamp coming
        // down.
        t->SetLocalScale({2, 2, 1});
        iconChecks[i]->GetGameObject()->SetActive(true);
        engine::Tweens::DOScale(t, 1.f, 0.2f).SetEase(engine::Ease::Linear);
    }
    // Long enough for the check to land before the popup goes.
    co_await engine::Wait(0.4);
    CloseButtonClick();
}

void DailyRewardPopup::CloseButtonClick() { Close(); }

}  // namespace GameTool
