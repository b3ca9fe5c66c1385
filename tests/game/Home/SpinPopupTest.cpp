/*
 * Opens the spin popup over a started home screen with its clock at a fixed noon, and checks which
 * prizes the wheel offers, when a spin is free and what a prize pays. A test reaches the reward
 * panel in one of two ways: it presses the spin button and completes the wheel's tween by hand, or
 * it overwrites row 0 of the popup's rows and calls RewardSpin(0) for a known prize. Payouts are
 * read back from the shared profile, so a balance has to be captured just before the press that
 * may change it. Ads and delayed answers move on only while frames are pumped, which is why waits
 * are counted in frames.
 */
#include <gtest/gtest.h>

#include "Data/Profile/GameData.h"
#include "Boot/GameScenes.h"
#include "Home/HomeScreens.h"
#include "Home/Wheel/PickerWheel.h"
#include "Home/Wheel/SpinPopup.h"
#include "Presentation/Effects/UIParticleSystem.h"
#include "engine/anim/Animator.h"
#include "engine/storage/Preferences.h"
#include "engine/device/LocalClock.h"
#include "engine/net/Reachability.h"
#include "engine/services/ads/AdNetwork.h"
#include "engine/services/ads/AdScript.h"
#include "engine/services/AnalyticsService.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "HomeFixture.h"
#include "support/UiRects.h"

using namespace GameTool;

namespace {

class SpinPopupTest : public HomeFixture {
protected:
    void SetUp() override {
        HomeFixture::SetUp();
        // A returning player's launch, splash ad and all.
        folder.Write(engine::Preferences::kFileName, R"({"SkipFirstAds":1})");
        // Comes after the preferences are written, so the launch finds SkipFirstAds already
        // stored.
        StartHome({"SpinPopup", {eUIType::Popup, "Screens/SpinPopup"}}, kNow);
    }
    // Pumps 30 frames, half a second at 60 a second, so that a test reads the popup after its
    // opening. The result isn't checked here; a test that wants a clear failure on null asserts it
    // itself.
    engine::Ref<SpinPopup> Open() {
        auto popup = Show<SpinPopup>(eUIName::SpinPopup);
        Frames(30);
        return popup;
    }
    // Reads the button's own active flag and ignores its parents. A null button counts as hidden,
    // so only a true result shows that the button exists.
    static bool Shown(const engine::Ref<engine::Button>& b) { return b != nullptr && b->GetGameObject()->ActiveSelf(); }

    // Saved spin times in these tests are measured against this noon. Moving it also moves the 23
    // h and 24 h cases and the time a free spin is expected to save.
    static constexpr engine::LocalDateTime kNow{2026, 12, 27, 12, 0, 0, 361, 0};
};

// One wheel piece has two forms. With skin id -1 it is a coin row of 1000; with a real id, such as
// 5, it becomes a skin row whose value is that id.
TEST_F(SpinPopupTest, TheSkinPieceOffersALockedSkinOrPays1000Coins) {
    profile->SetFirstTimeOpenSpin(true);
    profile->SetIdSkinSpin(-1);
    auto popup = Open();
    ASSERT_NE(popup, nullptr);
    // Found by its payout, so the test doesn't depend on where the row sits on the wheel.
    auto skinRow = std::find_if(popup->itemSpinDataInfo.begin(), popup->itemSpinDataInfo.end(),
                                [](auto& r) { return r.listRewardValue == std::vector<int>{1000}; });
    ASSERT_NE(skinRow, popup->itemSpinDataInfo.end());
    EXPECT_EQ(skinRow->rewardType, RewardType::Item);
    EXPECT_EQ(skinRow->itemResourceType, ItemResourceType::Coin);

    profile->SetIdSkinSpin(5);
    // The id changed while the popup was already open, so the rows have to be built again before
    // the skin can appear among them.
    popup->GetData();
    int skins = int(std::count_if(popup->itemSpinDataInfo.begin(), popup->itemSpinDataInfo.end(),
                                  [](auto& r) { return r.rewardType == RewardType::Skin && r.Value() == 5; }));
    EXPECT_GE(skins, 1);
}

TEST_F(SpinPopupTest, TheFreeSpinClockCountsTimeResetSpinHoursFromTheLastFreeSpin) {
    struct Case {
        std::string timeSpin;
        bool free;
    };
    // An empty or unreadable time counts as no earlier free spin and gives one at once; otherwise
    // the age of the saved time decides.
    const Case cases[] = {{"", true},
                          {"2026-12-26 13:00:00", false},  // 23 h ago of 24
                          {"2026-12-26 12:00:00", true},   // 24 h ago
                          {"not a time", true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.timeSpin);
        // Has to be set before Open, because the checks read what the popup worked out while
        // opening.
        profile->SetTimeSpin(c.timeSpin);
        auto popup = Open();
        EXPECT_EQ(popup->isFreeSpin, c.free);
        EXPECT_EQ(Shown(popup->spinButton), c.free);
        EXPECT_EQ(Shown(popup->spinAdsButton), !c.free);
        if (!c.free) {
            // 24 h less the 23 h already gone leaves 1 h, or 3600 s. The 2 s of tolerance absorb
            // the frames pumped while opening.
            EXPECT_NEAR(popup->timeRemaining, 3600, 2);
        }
        // Closes this popup so that the next case opens it again and reads its own saved time.
        popup->Pop();
        Frames(2);
    }
}

TEST_F(SpinPopupTest, AFreeSpinStartsTheClockAndACoinPieceIsPaidOnTheButton) {
    auto popup = Open();
    ASSERT_TRUE(popup->isFreeSpin);
    int before = profile->Coin();
    popup->SpinButtonClick(false);
    // The free spin is used up and its time saved by the press itself, not when the wheel stops,
    // so leaving during the spin can't keep it.
    EXPECT_FALSE(popup->isFreeSpin);
    EXPECT_EQ(profile->TimeSpin(), "2026-12-27 12:00:00");
    // The true argument completes the tween instead of dropping it, so the end of the spin still
    // leads on to the reward panel.
    engine::Tweens::KillByTarget(popup->wheel->wheelCircle, true);  // the wheel stops at once
    Frames(40);                                                     // 0.5 s to the reward panel
    ASSERT_TRUE(popup->rewardPanel->ActiveSelf());
    // A copy, taken before the payout, so the amount to compare stays fixed whatever the button
    // does to the popup.
    auto row = popup->itemReward;
    // A skin row carries a skin id as its value, which can't be added to a purse.
    if (row.rewardType != RewardType::Item) GTEST_SKIP() << "the draw gave a skin";
    popup->GetItRewardButtonClick();
    Frames(5);
    // The drawn row may pay coins or diamonds, so both purses are summed. As `before` holds coins
    // alone, this relies on the profile starting without diamonds.
    EXPECT_EQ(profile->Coin() + profile->Diamond(), before + row.Value());
}

TEST_F(SpinPopupTest, TheFrameSpinsWithTheWheelAndOnlyASpinPaidByAnAdEndsInABurst) {
    auto popup = Open();
    auto frame = popup->pickerWheelAnim;
    auto burst = popup->spinDoneParticleSystem;
    ASSERT_TRUE(frame != nullptr);
    ASSERT_TRUE(burst != nullptr);
    EXPECT_TRUE(frame->HasParameter("IsSpin"));
    EXPECT_FALSE(frame->GetBool("IsSpin"));
    settings.Setting(TestSettings::kEditor, "1");  // the editor's fake ads always earn
    // The free spin goes first, while it is still available; the second pass then spins through an
    // ad.
    for (bool isAds : {false, true}) {
        SCOPED_TRACE(isAds ? "ad spin" : "free spin");
        popup->SpinButtonClick(isAds);
        // An ad spin starts the wheel only after its ad, so the start is awaited for up to 120
        // frames, about 2 s.
        for (int i = 0; i < 120 && !popup->wheel->IsSpinning(); ++i) Frames(1);
        ASSERT_TRUE(popup->wheel->IsSpinning());
        // Gives the animator time to act on the parameter and enter the state checked below.
        Frames(2);
        EXPECT_TRUE(frame->GetBool("IsSpin"));
        EXPECT_TRUE(frame->IsInState("Spin"));
        EXPECT_FALSE(burst->IsAlive());
        engine::Tweens::KillByTarget(popup->wheel->wheelCircle, true);  // the wheel stops at once
        Frames(2);
        EXPECT_FALSE(frame->GetBool("IsSpin"));
        EXPECT_TRUE(frame->IsInState("Idle"));
        // Checks both directions: particles after the ad spin, and none after the free one.
        EXPECT_EQ(burst->ParticleCount() > 0, isAds);
        Frames(40);  // the reward panel
        // Takes the prize and leaves the reward panel, so the next pass can spin again.
        popup->GetItRewardButtonClick();
        Frames(60);
    }
}

TEST_F(SpinPopupTest, AWonSkinIsUnlockedAndWornBeforeAnyButton) {
    auto popup = Open();
    // Takes a skin that is still locked; the list must not be empty here.
    int skin = profile->ListIdSkinLock().front();
    RewardConfig row;
    row.rewardType = RewardType::Skin;
    row.listRewardValue = {skin};
    popup->itemSpinDataInfo[0] = row;
    // Goes straight to the prize of row 0 without turning the wheel. The skin is unlocked and
    // selected inside this call, so no later button press can lose it.
    popup->RewardSpin(0);
    EXPECT_TRUE(profile->CheckSkinUnlock(skin));
    EXPECT_EQ(profile->SkinSelectedID(), skin);
    EXPECT_EQ(popup->rewardItemValueText->GetText(), "SKIN");
    EXPECT_TRUE(Shown(popup->getItRewardButton));
    // A skin can't be doubled, so only the plain button is offered.
    EXPECT_FALSE(Shown(popup->getX2RewardButton));
}

TEST_F(SpinPopupTest, TheDoubledPayoutNeedsAnEarnedAd) {
    auto popup = Open();
    RewardConfig row;
    row.rewardType = RewardType::Item;
    row.itemResourceType = ItemResourceType::Diamond;
    row.listRewardValue = {3};
    popup->itemSpinDataInfo[0] = row;
    popup->RewardSpin(0);
    // Read after the panel opens and before any press, so it is the balance that a declined ad
    // must leave unchanged.
    int before = profile->Diamond();
    settings.AdMode(TestSettings::kAdsDecline);  // the viewer closes the ad before it is earned
    popup->GetX2RewardButtonClick();
    Frames(70);  // the loading overlay, then the ad
    engine::AdNetwork::Mobile().WaitIdle();
    popup->GetX2RewardButtonClick();  // blocked while the ad runs
    ASSERT_TRUE(engine::AdNetwork::Mobile().CloseShownAd());
    // Keeps pumping frames and draining the ad network, so a late reward would have landed before
    // the balance is compared.
    for (int i = 0; i < 40; ++i) {
        Frames(1);
        engine::AdNetwork::Mobile().WaitIdle();
    }
    EXPECT_EQ(profile->Diamond(), before);
    settings.Setting(TestSettings::kEditor, "1");  // the editor's fake ads always earn
    // The declined ad left the offer open, so this press still pays: 3 diamonds doubled are 6. If
    // the second press paid as well, the gain would be 12.
    popup->GetX2RewardButtonClick();
    popup->GetX2RewardButtonClick();  // once per reward panel
    Frames(5);
    EXPECT_EQ(profile->Diamond(), before + 6);
}

TEST_F(SpinPopupTest, APanelPaysOnceWhenNoThanksComesBeforeTheDoubledAnswer) {
    auto popup = Open();
    popup->itemSpinDataInfo[0] = [] {
        RewardConfig row;
        row.rewardType = RewardType::Item;
        row.itemResourceType = ItemResourceType::Coin;
        row.listRewardValue = {500};
        return row;
    }();
    popup->RewardSpin(0);
    int before = profile->Coin();
    engine::AdScript::SetMode("fill");  // the ad is earned once its countdown ends
    // A countdown of 0.1 s ends well inside the 20 frames, about a third of a second, pumped once
    // the ad is on screen.
    engine::AdScript::SetRewardedCountdown(0.1f);
    popup->GetX2RewardButtonClick();
    for (int i = 0; i < 120 && engine::AdNetwork::Mobile().ShownAd() == nullptr; ++i) {
        Frames(1);
        engine::AdNetwork::Mobile().WaitIdle();
    }
    Frames(20);  // the countdown ends: the reward is earned
    ASSERT_TRUE(engine::AdNetwork::Mobile().CloseShownAd());
    Frames(5);  // the answer comes 0.5 s after the close
    // Five frames after the close are about 0.08 s, so this press lands before the earned answer
    // and settles the panel.
    popup->GetItRewardButtonClick();  // No thanks, before it
    for (int i = 0; i < 60; ++i) {
        Frames(1);
        engine::AdNetwork::Mobile().WaitIdle();
    }
    // The plain 500 is paid and the late answer adds nothing; paying both would give 1500.
    EXPECT_EQ(profile->Coin(), before + 500);
}

TEST_F(SpinPopupTest, ASavedSpinTimeInTheFutureWaitsOnePeriodAtMost) {
    profile->SetTimeSpin("2027-06-01 12:00:00");  // the clock was moved back
    auto popup = Open();
    EXPECT_FALSE(popup->isFreeSpin);
    // A time in the future would otherwise mean a wait until June. The wait is capped at one
    // period, 86400 s, less the few frames since opening.
    EXPECT_LE(popup->timeRemaining, 24 * 3600.f);
    EXPECT_GT(popup->timeRemaining, 24 * 3600.f - 5);
}

TEST(SpinPopupTexts, PayoutMessagesAndTheClocksText) {
    EXPECT_EQ(SpinPopup::PayoutMessage(ItemResourceType::Coin, 1), "You got 1 coin");
    EXPECT_EQ(SpinPopup::PayoutMessage(ItemResourceType::Coin, 2), "You got 2 coins");
    EXPECT_EQ(SpinPopup::PayoutMessage(ItemResourceType::Diamond, 1), "You got 1 diamond");
    // Single-digit parts show the zero padding: hour 5 has to come out as 05.
    engine::LocalDateTime t{2026, 3, 4, 5, 6, 7, 63, 3};
    std::string text = SpinPopup::FormatTime(t);
    EXPECT_EQ(text, "2026-03-04 05:06:07");
    engine::LocalDateTime later = t;
    later.hour += 2;
    EXPECT_NEAR(*SpinPopup::SecondsSince(text, later), 7200, 1e-6);
    EXPECT_FALSE(SpinPopup::SecondsSince("yesterday", later).has_value());
    // The whole text has to be a time; a valid beginning followed by more is refused as well.
    EXPECT_FALSE(SpinPopup::SecondsSince("2026-03-04 05:06:07 trailing", later).has_value());
}

}  // namespace

// The result panel over the wheel: its body, its buttons and the spin button under them never
// overlap, nor the parts of the "No, thanks" button.
TEST_F(SpinPopupTest, TheResultPanelsPartsAndTheSpinButtonDoNotOverlap) {
    auto popup = Open();
    RewardConfig row;
    row.rewardType = RewardType::Item;
    row.itemResourceType = ItemResourceType::Coin;
    row.listRewardValue = {100};
    popup->itemSpinDataInfo[0] = row;
    popup->RewardSpin(0);
    Frames(4 * 60);  // the "No, thanks" button comes late
    auto* content = popup->GetTransform();
    // Collects the rectangles of active objects with these names below the popup. A name that
    // isn't on screen adds nothing, so the callers also check how many were found.
    auto rects = [&](std::initializer_list<const char*> names) {
        std::vector<std::pair<std::string, UiRect>> found;
        for (const char* name : names) {
            for (auto& rt : engine::Object::FindObjectsOfType<engine::RectTransform>(false))
                if (rt->GetGameObject()->Name() == name && rt->GetGameObject()->ActiveInHierarchy() &&
                    rt->IsChildOf(content))
                    found.push_back({name, UiRect::Of(*rt)});
        }
        return found;
    };
    auto expectApart = [](const std::vector<std::pair<std::string, UiRect>>& list) {
        // Takes each pair once, as j stays below i, and never compares a rectangle with itself.
        for (size_t i = 0; i < list.size(); ++i)
            for (size_t j = 0; j < i; ++j)
                EXPECT_FALSE(list[i].second.Overlaps(list[j].second)) << list[i].first << " over " << list[j].first;
    };
    auto panel = rects({"RewardBody", "GetIt", "GetX2", "NoThanks", "SpinFree", "SpinAds"});
    // Not all six names need to be on screen together, but too few would let the overlap check
    // pass on almost nothing.
    EXPECT_GE(panel.size(), 4u);
    expectApart(panel);
    auto noThanks = rects({"NoThanksText", "NoThanksIcon", "NoThanksValue"});
    EXPECT_EQ(noThanks.size(), 3u);
    expectApart(noThanks);
}
