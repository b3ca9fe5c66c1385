/*
 * Tests the daily reward popup, from the rule that decides whether today is claimed to the payout,
 * the tracking and the card layout. The profile's day index is counted from zero and names the
 * next card to claim, so index 2 stands for day 3. Tests set that index and the clock, open the
 * popup, click claim and run frames, as payout, stamp and skin panel come at different moments.
 * Expected amounts are read from the remote configuration, so changing a reward does not break the
 * tests.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "Data/Profile/GameData.h"
#include "Boot/GameScenes.h"
#include "Home/Daily/DailyRewardPopup.h"
#include "Home/HomeScreens.h"
#include "Presentation/Effects/UIParticleSystem.h"
#include "Services/FirebaseRemote.h"
#include "engine/device/LocalClock.h"
#include "engine/net/Reachability.h"
#include "engine/services/AnalyticsService.h"
#include "HomeFixture.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "support/UiRects.h"

using namespace GameTool;

namespace {

// The claim rule works on year and dayOfYear, so those are set as given. Month and day are derived
// just to stay within 1..12 and 1..28: day 40 gives month 1 + 39 / 31 = 2 and day 1 + 39 % 28 =
// 12. Do not use them where a true calendar date matters.
engine::LocalDateTime Day(int year, int dayOfYear) {
    engine::LocalDateTime t;
    t.year = year;
    t.dayOfYear = dayOfYear;
    t.month = 1 + (dayOfYear - 1) / 31;
    t.day = 1 + (dayOfYear - 1) % 28;
    t.hour = 12;
    return t;
}

class DailyRewardTest : public HomeFixture {
protected:
    void SetUp() override {
        HomeFixture::SetUp();
        // The clock starts on day 10, before the days used by the tests below, so their claims
        // fall on later dates.
        StartHome({"DailyRewardPopup", {eUIType::Popup, "Screens/DailyRewardPopup"}}, Day(2026, 10));
    }
    // Opens the popup on that day, claims, lets a skin panel be taken, and lets it close.
    void ClaimOn(engine::LocalDateTime day) {
        settings.Clock(day);
        auto popup = Show<DailyRewardPopup>(eUIName::DailyRewardPopup);
        // A failed ASSERT leaves only this helper, not the calling test, so the caller's own
        // checks still run afterwards.
        ASSERT_NE(popup, nullptr);
        Frames(30);
        popup->ClickClaimButton();
        // Covers the wait between the click and the skin panel. On a coin day, or when the skin is
        // already owned, the panel stays hidden and the click below is skipped.
        Frames(150);
        if (popup->rewardSkinPopup->ActiveSelf()) popup->ClaimSkinRewardClick();
        Frames(120);
        EXPECT_FALSE(popup->GetGameObject()->ActiveSelf());
    }
};

TEST_F(DailyRewardTest, SevenClaimsPayTheLadderAndEndIt) {
    struct Step {
        int coins, diamonds;
        int skin;  // -1: none
    };
    auto config = *Tollvar::FirebaseService::FirebaseRemote::Instance()->GetDailyRewardConfig();
    // One row per day, in ladder order. Days 3 and 5 pay nothing but a new skin, and day 7 pays
    // coins, diamonds and a skin together.
    const Step steps[] = {{0, config.DailyGiftDay1, -1},
                          {config.DailyGiftDay2, 0, -1},
                          {0, 0, config.DailySkinDay3},
                          {config.DailyGiftDay4, 0, -1},
                          {0, 0, config.DailySkinDay5},
                          {0, config.DailyGiftDay6, -1},
                          {config.DailyGiftDay7, config.DiamonDay7, config.DailySkinDay7}};
    for (int d = 0; d < 7; ++d) {
        SCOPED_TRACE(d + 1);
        // Balances are read before each claim and compared as differences, because the seven
        // claims add up on the same profile.
        int coins = profile->Coin(), diamonds = profile->Diamond();
        // Claims fall on days 20, 22 and so on up to 32.
        ClaimOn(Day(2026, 20 + d * 2));  // every other day: a missed day only delays the next
        EXPECT_EQ(profile->IndexOfDayDaily(), d + 1);
        EXPECT_EQ(profile->Day(), d + 1);
        EXPECT_EQ(profile->DayClamReward(), 20 + d * 2);
        EXPECT_EQ(profile->Coin() - coins, steps[d].coins);
        EXPECT_EQ(profile->Diamond() - diamonds, steps[d].diamonds);
        if (steps[d].skin >= 0) {
            EXPECT_TRUE(profile->CheckSkinUnlock(steps[d].skin));
            // A newly won skin is also put on, not just unlocked.
            EXPECT_EQ(profile->SkinSelectedID(), steps[d].skin);
        }
    }
}

TEST_F(DailyRewardTest, AnOwnedSkinDayPaysItsCoinsAndStampsWithoutThePanel) {
    auto config = *Tollvar::FirebaseService::FirebaseRemote::Instance()->GetDailyRewardConfig();
    // Index 2 makes day 3 the next claim; owning its skin beforehand turns the prize into
    // DailyGiftDay3 coins.
    profile->SetIndexOfDayDaily(2);
    profile->UnlockSkin(config.DailySkinDay3);
    int coins = profile->Coin();
    ClaimOn(Day(2026, 40));
    EXPECT_EQ(profile->Coin() - coins, config.DailyGiftDay3);
    EXPECT_EQ(profile->IndexOfDayDaily(), 3);
}

TEST_F(DailyRewardTest, AQuitRightAfterTheClaimKeepsTheDayClaimed) {
    auto config = *Tollvar::FirebaseService::FirebaseRemote::Instance()->GetDailyRewardConfig();
    for (int index : {1, 2}) {  // a coin day, and a skin day whose panel waits for GET IT
        SCOPED_TRACE(index);
        profile->SetIndexOfDayDaily(index);
        // Clears the last claim so that the popup offers a claim again in each pass.
        profile->SetDayClamReward(0);
        int coins = profile->Coin();
        engine::LocalClock::SetOverride(Day(2026, 50 + index));
        auto popup = Show<DailyRewardPopup>(eUIName::DailyRewardPopup);
        Frames(30);
        popup->ClickClaimButton();
        Frames(10);              // well inside the wait before the stamp or the skin panel
        // Reloading replaces the values in memory with the saved ones, so the checks below pass
        // only if the click itself saved the index, the date and the reward.
        profile->LoadAllData();  // the game stops here; the next start reads the profile
        EXPECT_EQ(profile->IndexOfDayDaily(), index + 1);
        EXPECT_TRUE(DailyRewardPopup::ClaimedToday(profile->DayClamReward(), profile->YearClamReward(), Day(2026, 50 + index)));
        if (index == 1) EXPECT_EQ(profile->Coin() - coins, config.DailyGiftDay2);
        else EXPECT_TRUE(profile->CheckSkinUnlock(config.DailySkinDay3));
        popup->Pop();
        Frames(2);
    }
}

TEST_F(DailyRewardTest, TheClaimedCardBurstsAndOnlyDaySevensSkinIsTrackedWithoutTheDay) {
    for (int index : {2, 6}) {  // two days that give a new skin
        SCOPED_TRACE(index + 1);
        profile->SetIndexOfDayDaily(index);
        profile->SetDayClamReward(0);
        engine::AnalyticsService::ClearRecorded();
        settings.Clock(Day(2026, 60 + index));
        auto popup = Show<DailyRewardPopup>(eUIName::DailyRewardPopup);
        Frames(30);
        // No burst may be alive before the click, or the particle counts below would prove
        // nothing.
        for (auto& burst : popup->getRewardEff) {
            ASSERT_TRUE(burst != nullptr);
            EXPECT_FALSE(burst->IsAlive());
        }
        popup->ClickClaimButton();
        Frames(2);
        // Looks at each card, so a burst on the wrong one fails as surely as a missing burst on
        // the claimed one.
        for (int k = 0; k < DailyRewardPopup::kDays; ++k)
            EXPECT_EQ(popup->getRewardEff[size_t(k)]->ParticleCount() > 0, k == index) << "card " << k + 1;
        int skinEvents = 0;
        for (auto& e : engine::AnalyticsService::Recorded("analytics")) {
            // The day parameter is checked on skin and economy events alike; other events are of
            // no interest here.
            if (e.name != "game_skin" && e.name != "game_economy") continue;
            const engine::AnalyticsParam* day = nullptr;
            for (auto& p : e.params)
                if (p.name == "daily_day") day = &p;
            skinEvents += e.name == "game_skin";
            // Index 6 is day 7, whose events must carry no daily_day. Index 2 is day 3 and must
            // report "3", the day counted from one.
            if (index == 6) {
                EXPECT_EQ(day, nullptr) << e.name;
            } else {
                ASSERT_NE(day, nullptr) << e.name;
                EXPECT_EQ(day->ValueText(), "3");
            }
        }
        EXPECT_EQ(skinEvents, 2);  // unlock and select
        popup->Pop();
        Frames(2);
    }
}

// The cards read at a glance: each picture keeps clear of the letters of its day and its amount,
// no card (or the frame round the day to claim) runs into another or the title, and the last
// row keeps clear of the CLAIM button.
TEST_F(DailyRewardTest, CardPicturesKeepClearOfTheirCaptionsAndTheCardsOfTheClaimButton) {
    constexpr float kCaptionGap = 24;  // canvas units, 12 px at 540 x 960
    constexpr float kButtonGap = 60;
    // Measures a transform by its rectangle. Captions go through UiRect::OfText instead, which
    // takes the letters rather than the whole label box.
    auto box = [](engine::Transform* t) { return UiRect::Of(*t->GetGameObject()->GetRectTransform()); };
    for (int index : {0, 6}) {  // the frame round the first day, round the last
        SCOPED_TRACE(index + 1);
        profile->SetIndexOfDayDaily(index);
        profile->SetDayClamReward(0);
        settings.Clock(Day(2026, 80 + index));
        auto popup = Show<DailyRewardPopup>(eUIName::DailyRewardPopup);
        Frames(40);  // opened
        auto* content = popup->GetTransform()->Find("Content");
        ASSERT_NE(content, nullptr);
        std::vector<std::pair<std::string, UiRect>> cards;
        for (int k = 0; k < DailyRewardPopup::kDays; ++k) {
            std::string day = "Day" + std::to_string(k + 1);
            auto* card = content->Find(day);
            ASSERT_NE(card, nullptr) << day;
            auto* frame = card->Find("CanGet");
            // On the day to claim, the frame round the card stands in for the card, so the frame
            // too has to keep clear of its neighbours.
            cards.push_back({day, box(frame->GetGameObject()->ActiveSelf() ? frame : card)});
            std::vector<std::pair<std::string, UiRect>> pictures = {{"Icon", box(popup->icons[size_t(k)]->GetTransform())}};
            std::vector<std::pair<std::string, UiRect>> captions = {{"DayText", UiRect::OfText(*popup->dayTxts[size_t(k)])},
                                                                    {"Value", UiRect::OfText(*popup->valueReward[size_t(k)])}};
            // Only the last card has a second picture and amount, the diamonds, and they join the
            // same comparison.
            if (k == DailyRewardPopup::kDays - 1) {
                pictures.push_back({"DiamondIcon", box(card->Find("DiamondIcon"))});
                captions.push_back({"DiamondValue", UiRect::OfText(*popup->valueDiamondDay7)});
            }
            // Each picture is held against each caption of the card: one picture and two captions
            // give 2 checks on a normal day, two and three give 6 on day 7.
            for (auto& [picture, p] : pictures)
                for (auto& [caption, c] : captions)
                    EXPECT_GE(p.GapTo(c), kCaptionGap) << day << ": " << picture << " and " << caption << " (" << p.y0 << ".." << p.y1 << " and " << c.y0 << ".." << c.y1 << ")";
        }
        UiRect title = box(content->Find("Title")), claim = box(popup->claim->GetTransform());
        for (size_t i = 0; i < cards.size(); ++i) {
            EXPECT_FALSE(cards[i].second.Overlaps(title)) << cards[i].first;
            EXPECT_GE(cards[i].second.GapTo(claim), kButtonGap) << cards[i].first << " and CLAIM";
            // Starting at i + 1 compares each pair once, 21 pairs for seven cards, and never a
            // card with itself.
            for (size_t j = i + 1; j < cards.size(); ++j)
                EXPECT_FALSE(cards[i].second.Overlaps(cards[j].second)) << cards[i].first << " and " << cards[j].first;
        }
        popup->Pop();
        Frames(2);
    }
}

// Day 7 says what it pays: each amount stands under the picture of its own currency, and the
// skin, while it is part of the prize, shows its own picture over a caption that is no amount.
TEST_F(DailyRewardTest, DaySevenShowsEachPrizeUnderItsOwnPicture) {
    auto config = *Tollvar::FirebaseService::FirebaseRemote::Instance()->GetDailyRewardConfig();
    const auto* skinRow = profile->skinResourceData.GetSkinResourceInfo(config.DailySkinDay7);
    ASSERT_NE(skinRow, nullptr);
    // The order matters: the unlock in the second pass stays on the profile, so the pass with the
    // skin still to win has to come first.
    for (bool owned : {false, true}) {
        SCOPED_TRACE(owned ? "skin owned" : "skin to win");
        if (owned) profile->UnlockSkin(config.DailySkinDay7);
        profile->SetIndexOfDayDaily(6);
        profile->SetDayClamReward(0);
        settings.Clock(Day(2026, 100 + int(owned)));
        auto popup = Show<DailyRewardPopup>(eUIName::DailyRewardPopup);
        Frames(40);
        auto* card = popup->GetTransform()->Find("Content/Day7");
        ASSERT_NE(card, nullptr);
        std::vector<std::pair<std::string, UiRect>> pictures;  // sprite, box
        std::vector<std::pair<std::string, UiRect>> captions;  // text, block
        for (int i = 0; i < card->ChildCount(); ++i) {
            auto* child = card->GetChild(i);
            const std::string& name = child->GetGameObject()->Name();
            // Hidden children and the parts that are no prize are left out, so what remains is the
            // pictures and captions a player would match up.
            if (!child->GetGameObject()->ActiveSelf() || name == "CanGet" || name == "Claimed" || name == "DayText") continue;
            if (auto image = child->GetGameObject()->GetComponent<engine::Image>())
                pictures.push_back({image->SpriteName(), UiRect::Of(*child->GetGameObject()->GetRectTransform())});
            if (auto text = child->GetGameObject()->GetComponent<engine::Text>())
                captions.push_back({text->GetText(), UiRect::OfText(*text)});
        }
        // The picture a caption belongs to: the one above it sharing most of its width.
        auto over = [&](const UiRect& caption) {
            std::string best;
            float most = 0;
            for (auto& [sprite, p] : pictures) {
                float shared = std::min(p.x1, caption.x1) - std::max(p.x0, caption.x0);
                // The picture must begin at or above the caption's top, with one unit of
                // tolerance. Among those, the widest shared span wins: for a caption at 0..100, a
                // picture at 0..30 shares 30 and one at 20..100 shares 80, so the second is
                // chosen. With no overlap at all the result is an empty name.
                if (p.y0 >= caption.y1 - 1 && shared > most) most = shared, best = sprite;
            }
            return best;
        };
        // Owning the skin switches both amounts to their HadSkin values, which make up for the
        // skin.
        std::string coins = "+" + std::to_string(owned ? config.DailyGiftDay7HadSkin : config.DailyGiftDay7);
        std::string diamonds = "+" + std::to_string(owned ? config.DiamonDay7HadSkin : config.DiamonDay7);
        bool skinShown = false;
        for (auto& [text, block] : captions) {
            std::string picture = over(block);
            // Amounts are recognised by their text first; a caption is taken for the skin's only
            // if it is neither amount and stands under the skin's icon.
            if (text == coins) EXPECT_EQ(picture, "Icons/Coin") << text;
            else if (text == diamonds) EXPECT_EQ(picture, "Icons/Diamond") << text;
            else if (picture == skinRow->icon) {
                skinShown = true;
                // Searching with rfind from position 0 can match only at the very start, so this
                // says that the caption does not begin with a plus sign.
                EXPECT_NE(text.rfind('+', 0), 0u) << text << " reads as the skin's amount";
            }
        }
        std::vector<std::string> texts;
        for (auto& c : captions) texts.push_back(c.first);
        // Without these two checks, a card that lacked an amount would pass, since the loop above
        // judges only the captions it finds.
        EXPECT_NE(std::find(texts.begin(), texts.end(), coins), texts.end());
        EXPECT_NE(std::find(texts.begin(), texts.end(), diamonds), texts.end());
        // The skin's picture and caption must be there while it can be won and gone once it is
        // owned.
        EXPECT_EQ(skinShown, !owned);
        popup->Pop();
        Frames(2);
    }
}

TEST(DailyRewardClaims, OneClaimPerCalendarDayYearIncluded) {
    struct Case {
        int day, year;
        engine::LocalDateTime today;
        bool claimed;
    };
    const Case cases[] = {
        {5, 2026, Day(2026, 5), true},
        {5, 2026, Day(2027, 5), false},  // the same day of the next year is a new day
        {5, 0, Day(2027, 5), true},      // a profile from before the year was kept
        {5, 2026, Day(2026, 6), false},
        {0, 0, Day(2026, 1), false},     // never claimed
    };
    // A claim counts for today when the stored day matches and the stored year either matches or
    // is 0. Day 5 of 2026 is thus open again on day 5 of 2027, while day 5 with year 0 still
    // counts as claimed.
    for (const Case& c : cases)
        EXPECT_EQ(DailyRewardPopup::ClaimedToday(c.day, c.year, c.today), c.claimed) << c.day << " " << c.year;
}

}  // namespace
