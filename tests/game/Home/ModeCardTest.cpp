/*
 * Drives the home screen's mode cards and the rules behind them, checking both what a card shows
 * and what a click changes. The fixture opens the home menu over a new profile, and each card test
 * then prepares wins, diamonds and a price config before it binds a card to a row. The order
 * matters, because binding is the step that reads that state into the card's face and price.
 * Results are read back from the profile, the captured log, the recorded analytics and the active
 * scene. The routing and rule tests at the end call plain functions and need no screen.
 */
#include <gtest/gtest.h>

#include "GameTool/Screens/ToastMgr.h"
#include "Home/HomeMenu.h"
#include "Home/ItemSelectModeController.h"
#include "Home/ModeRouting.h"
#include "Home/ModeRules.h"
#include "HomeFixture.h"
#include "Services/DataConfig.h"
#include "Services/SelectModeConfig.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Templates.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

using namespace GameTool;
using Tollvar::FirebaseService::SelectModeConfig;

namespace {

// The home screen over a fresh profile, with the toast and the not-enough popup.
class ModeCardTest : public HomeFixture {
protected:
    void SetUp() override {
        HomeFixture::SetUp();
        GameTool::RegisterGameScenes();
        // The two entries are the screens these tests open by name; the popup has to be registered
        // for a refused purchase to have something to show.
        StartHome({{"HomeMenu", {eUIType::Menu, "Screens/HomeMenu"}},
                   {"NotEnoughCoinPopup", {eUIType::Popup, "Screens/NotEnoughCoinPopup"}}},
                  {2026, 12, 27, 12, 0, 0, 361, 0});
        // The toast is not in the screen table above, so it is created by hand. The tests read its
        // messages from the log rather than from the object.
        engine::Templates::Instantiate("Toast");
        home = Show<HomeMenu>(eUIName::HomeMenu);
        Frames(2);
        ASSERT_NE(home, nullptr);
        ASSERT_EQ(home->listItemSelectModeControl.size(), size_t(HomeMenu::kCards));
    }

    // Both lists are indexed by row, and `payPerPlay` picks which one sets the price: row 3 costs
    // 40 to unlock when it is false and 3 for each play when it is true. Rows 0 and 6 are priced 0
    // in both.
    static std::shared_ptr<const SelectModeConfig> Config(bool payPerPlay, std::vector<int> unlock = {0, 20, 30, 40, 50, 60, 0},
                                                          std::vector<int> play = {0, 2, 2, 3, 3, 3, 0}) {
        auto config = std::make_shared<SelectModeConfig>();
        config->UseDiamondPlayMode = payPerPlay;
        config->DiamondUnlockNight = std::move(unlock);
        config->DiamondPlayMode = std::move(play);
        return config;
    }
    // Rebinds a card the menu already owns instead of making one, so two calls with the same row
    // return the same object. Call it after the profile has been prepared: a later change to wins
    // or unlocks is picked up by binding again.
    engine::Ref<ItemSelectModeController> Card(int row, std::shared_ptr<const SelectModeConfig> config) {
        auto card = home->listItemSelectModeControl[size_t(row)];
        card->oderMode = row;
        card->SetupStart(row, std::move(config));
        return card;
    }
    std::shared_ptr<LevelPlayInfoData> Night(int night) { return profile->GetLevelPlayInfoData(night); }
    // One victory is enough to open the next row. The changed record is handed back to the profile
    // so that the win is stored and not just held in memory.
    void Won(int night) {
        Night(night)->victoryCount = 1;
        profile->SetLevelPlayInfoData(*Night(night));
    }
    static bool Shown(const engine::Ref<engine::GameObject>& object) { return object != nullptr && object->ActiveSelf(); }
    // Runs a frame before reading the log, so a toast asked for by the click just made has had its
    // turn to appear.
    bool Toasted(const std::string& message) {
        Frames(1);
        return log.Contains("Toast: " + message);
    }
    static std::string Scene() { return engine::SceneManager::GetActiveScene()->Name(); }

    engine::LogCapture log;
    engine::Ref<HomeMenu> home;
};

TEST_F(ModeCardTest, TheCardStatesFollowTheProfileAndTheRemoteRule) {
    // The six looks a card can have. Each case names one, and the loop derives from it which
    // groups and objects must be visible, so a new look needs its rule added there as well.
    enum class Face { Unlocked, CompleteFirst, Unlockable, ComingSoon, PayPerPlay, FreePlay };
    struct Case {
        const char* name;
        int row;
        bool payPerPlay;
        bool previousWon;
        bool unlocked;
        bool checkVictory;
        Face face;
        std::string info;
    };
    // Cases come in near pairs that differ in one input. Row 1 without a win asks for the previous
    // mode and with a win asks for 20 diamonds; row 2 asks for 30 without any win because its
    // victory check is off.
    const Case cases[] = {
        {"first row, free", 0, false, false, false, true, Face::Unlocked, ""},
        {"locked until the previous night is won", 1, false, false, false, true, Face::CompleteFirst, "Complete Key Hunt"},
        {"previous won: unlock with diamonds", 1, false, true, false, true, Face::Unlockable, "UNLOCK WITH 20 DIAMONDS"},
        {"rule off: unlock with diamonds", 2, false, false, false, false, Face::Unlockable, "UNLOCK WITH 30 DIAMONDS"},
        {"bought", 2, false, false, true, true, Face::Unlocked, ""},
        {"coming soon", 6, false, true, false, true, Face::ComingSoon, "COMING SOON!!!"},
        {"coming soon, even unlocked", 6, false, true, true, true, Face::ComingSoon, "COMING SOON!!!"},
        {"pay per play", 3, true, false, false, true, Face::PayPerPlay, ""},
        {"pay per play, free", 0, true, false, false, true, Face::FreePlay, ""},
        {"pay per play, coming soon", 6, true, false, false, true, Face::ComingSoon, "COMING SOON!!!"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // All cases share one profile, so it is cleared first; otherwise a win or unlock from an
        // earlier case would change the next face.
        profile->ClearData();
        profile->SetCheckVictoryUnlockMode(c.checkVictory);
        // Row 0 has no row before it, hence the guard against index -1.
        if (c.previousWon && c.row > 0) Won(c.row - 1);
        if (c.unlocked) {
            Night(c.row)->levelUnlocked = true;
            profile->SetLevelPlayInfoData(*Night(c.row));
        }
        auto card = Card(c.row, Config(c.payPerPlay));
        // The two pay-per-play looks replace the lock group. A priced row shows the spend group
        // instead, while a free row shows neither of them, and its dimming is off too.
        bool lockGroup = c.face != Face::PayPerPlay && c.face != Face::FreePlay;
        EXPECT_EQ(Shown(card->lockGroupObject), lockGroup);
        EXPECT_EQ(Shown(card->lockSpendDiamondGroupObject), c.face == Face::PayPerPlay);
        if (lockGroup) {
            EXPECT_EQ(Shown(card->lockObject), c.face != Face::Unlocked);
            EXPECT_EQ(Shown(card->unlockedObject), c.face == Face::Unlocked);
            EXPECT_EQ(Shown(card->progressObj), c.face == Face::Unlockable);
            EXPECT_EQ(card->infoLockText->GetText(), c.info);
        }
        if (c.face == Face::FreePlay) EXPECT_FALSE(Shown(card->dimObj));
        // Rows count from 0 but titles from 1, so row 3 starts with "4.".
        EXPECT_EQ(card->titleText->GetText(), std::to_string(c.row + 1) + "." + card->infoMap.ModeText);
        // A free row is unlocked on display, and saved.
        if (c.row == 0) EXPECT_TRUE(Night(0)->levelUnlocked);
    }
}

TEST_F(ModeCardTest, ThePricesComeFromTheActiveRuleAndAShortListUsesItsLastEntry) {
    // Row 4 reads entry 4, which is 50. Row 5 lies past the end of a three-entry list and takes
    // the last entry, 25. With pay per play on, the same row ignores the unlock list and takes 4,
    // the last entry of the play list.
    EXPECT_EQ(Card(4, Config(false, {0, 20, 30, 40, 50}))->diamondUnlockMode, 50);
    EXPECT_EQ(Card(5, Config(false, {0, 20, 25}))->diamondUnlockMode, 25);
    EXPECT_EQ(Card(5, Config(true, {0, 20, 25}, {0, 4}))->diamondUnlockMode, 4);
    auto card = Card(3, Config(false, {}));
    EXPECT_EQ(card->diamondUnlockMode, 0);  // no prices at all: free
    EXPECT_EQ(card->diamondSpendPlayModeText->GetText(), "0");
}

TEST_F(ModeCardTest, TheProgressBarShowsTheBalanceTowardThePrice) {
    auto card = Card(1, Config(false, {0, 200}));
    // The full bar is 130 wide and fills by balance over price: 50 / 200 * 130 = 32.5. A balance
    // of 260 stops at 130, although the text still shows the real number.
    for (auto [balance, width] : {std::pair{50, 32.5f}, {200, 130.f}, {260, 130.f}, {0, 0.f}}) {
        profile->SetCurrency(ItemResourceType::Diamond, balance);
        card->UpdateProgress();
        EXPECT_FLOAT_EQ(card->fillProgressImage->GetGameObject()->GetRectTransform()->SizeDelta().x, width);
        EXPECT_EQ(card->progressValueText->GetText(), std::to_string(balance) + "/200");
    }
    // The loop ends on a balance of 0, so this leaves -90. The text shows the debt while the width
    // stops at 0, and no call to `UpdateProgress` is needed here.
    profile->AddCurrency(ItemResourceType::Diamond, -90);  // UpdateData refreshes it
    EXPECT_EQ(card->progressValueText->GetText(), "-90/200");
    EXPECT_FLOAT_EQ(card->fillProgressImage->GetGameObject()->GetRectTransform()->SizeDelta().x, 0.f);
}

// Buying and starting are separate clicks. The first takes the price, 25 - 20 = 5, and turns the
// card to its unlocked face; the second finds the mode unlocked, charges nothing and records a
// play.
TEST_F(ModeCardTest, TheUnlockPurchaseSpendsOnceAndASecondClickStartsTheMode) {
    // Without this win the click would be answered with the request to complete the previous mode,
    // and no purchase would take place.
    Won(0);
    profile->SetCurrency(ItemResourceType::Diamond, 25);
    auto card = Card(1, Config(false));
    card->SelectModeButtonClick(ModeGameType::Night2);
    EXPECT_EQ(profile->Diamond(), 5);
    EXPECT_TRUE(Night(1)->levelUnlocked);
    EXPECT_TRUE(Shown(card->unlockedObject));
    EXPECT_TRUE(Toasted("NEW MODE UNLOCKED!!!"));
    bool tracked = false;
    // The purchase must leave an economy event whose `mode_unlock` parameter carries the mode's
    // display name. Other events may be recorded too, so the whole list is searched.
    for (auto& e : engine::AnalyticsService::Recorded("analytics"))
        if (e.name == "game_economy")
            for (auto& p : e.params) tracked |= p.name == "mode_unlock" && p.text == "Task Night";
    EXPECT_TRUE(tracked);
    EXPECT_EQ(Night(1)->playCount, 0);  // bought, not started

    card->SelectModeButtonClick(ModeGameType::Night2);
    EXPECT_EQ(profile->Diamond(), 5);
    EXPECT_EQ(profile->CurrentNight(), 1);
    EXPECT_EQ(Night(1)->playCount, 1);
}

TEST_F(ModeCardTest, AModeWhoseSceneIsAShellIsComingSoonAndSellsNothing) {
    int shells = 0;
    for (ModeGameType mode : {ModeGameType::Night5, ModeGameType::Night6}) {
        int row = GameData::IndexOfModeGameType(mode);
        // A mode whose scene is built can be sold and started, so it falls outside this test.
        if (!ModeRouting::IsShellScene(ModeRouting::SceneFor(mode, 1))) continue;
        ++shells;
        SCOPED_TRACE(row);
        profile->ClearData();
        // 500 covers the 50 or 60 these rows cost, and the row before is won as well, so the
        // refusal below can come from nothing but the shell scene.
        profile->SetCurrency(ItemResourceType::Diamond, 500);
        Won(row - 1);
        auto card = Card(row, Config(false));
        EXPECT_EQ(card->infoLockText->GetText(), "COMING SOON!!!");
        card->SelectModeButtonClick(mode);
        EXPECT_TRUE(Toasted("COMING SOON!!!"));
        EXPECT_EQ(profile->Diamond(), 500);
        EXPECT_FALSE(Night(row)->levelUnlocked);
        EXPECT_EQ(Night(row)->playCount, 0);
    }
    // If both scenes are built, the loop has checked nothing; the test then reports a skip instead
    // of a pass.
    if (shells == 0) GTEST_SKIP() << "every mode's scene is built";
}

// Shows the order of the checks. With 5 diamonds and no win, the missing win is reported first;
// once row 0 is won, the same click fails on the price of 20 and opens the popup. Row 6 is refused
// under both price rules even when marked unlocked, and nothing is charged throughout.
TEST_F(ModeCardTest, ClicksThatStartNothing) {
    profile->SetCurrency(ItemResourceType::Diamond, 5);
    Card(1, Config(false))->SelectModeButtonClick(ModeGameType::Night2);
    EXPECT_TRUE(Toasted("Complete Key Hunt first"));
    Won(0);
    Card(1, Config(false))->SelectModeButtonClick(ModeGameType::Night2);
    EXPECT_TRUE(screens->IsShowing(eUIName::NotEnoughCoinPopup));  // 5 of 20 diamonds
    EXPECT_FALSE(Night(1)->levelUnlocked);
    EXPECT_EQ(profile->Diamond(), 5);
    for (bool payPerPlay : {false, true}) {
        Night(6)->levelUnlocked = true;
        Card(6, Config(payPerPlay))->SelectModeButtonClick(ModeGameType::Night7);
        EXPECT_TRUE(Toasted("COMING SOON!!!"));
        EXPECT_EQ(Night(6)->playCount, 0);
    }
    EXPECT_EQ(profile->Diamond(), 5);
    EXPECT_EQ(profile->CurrentNight(), 0);
}

TEST_F(ModeCardTest, APaidStartChargesOnceBlocksTheScreenAndStartsAfterTheEffect) {
    profile->SetCurrency(ItemResourceType::Diamond, 10);
    auto card = Card(3, Config(true));
    // Bound before the first click so that both cards are ready when the effect begins.
    auto other = Card(2, Config(true));
    card->SelectModeButtonClick(ModeGameType::Night4);
    EXPECT_EQ(profile->Diamond(), 7);  // charged at once
    EXPECT_TRUE(Shown(home->blockClickObj));
    // Row 3 costs 3 a play, so 10 becomes 7. A repeated charge would leave 4, and a charge for row
    // 2 would leave 5; the unchanged 7 shows that both taps were ignored.
    card->SelectModeButtonClick(ModeGameType::Night4);  // a double tap during the effect
    other->SelectModeButtonClick(ModeGameType::Night3);
    EXPECT_EQ(profile->Diamond(), 7);
    EXPECT_EQ(Night(3)->playCount, 1);  // recorded with the charge
    Frames(150);  // three icons 0.1 s apart, 1 s, then the card's bounce
    EXPECT_EQ(Night(3)->playCount, 1);
    EXPECT_EQ(Night(2)->playCount, 0);
    EXPECT_EQ(profile->CurrentNight(), 3);
    EXPECT_EQ(profile->Diamond(), 7);
    // Time for the scene change to finish. The count is still 1 afterwards, so the delayed start
    // does not record the play a second time.
    Frames(200);
    EXPECT_EQ(Scene(), "GamePlayMenu");
    EXPECT_EQ(Night(3)->playCount, 1);
}

TEST_F(ModeCardTest, AQuitDuringAPaidStartsEffectKeepsThePlayThePriceBought) {
    profile->SetCurrency(ItemResourceType::Diamond, 10);
    auto card = Card(3, Config(true));
    card->SelectModeButtonClick(ModeGameType::Night4);
    Frames(30);              // the diamonds are still leaving the counter
    // Reloading drops whatever was held in memory. The lower balance, the current night and the
    // play count must therefore all have been saved at the click, before the effect was over.
    profile->LoadAllData();  // the game stops here; the next start reads the profile
    EXPECT_EQ(profile->Diamond(), 7);
    EXPECT_EQ(profile->CurrentNight(), 3);
    EXPECT_EQ(Night(3)->playCount, 1);
}

// With 1 diamond against a price of 3 the click opens the popup and leaves the click blocker off,
// since no effect runs. Row 0 costs 0, so its play is recorded inside the click itself, with no
// frames run in between.
TEST_F(ModeCardTest, AFreePlayStartsAtOnceAndAnEmptyPurseOpensTheNotice) {
    profile->SetCurrency(ItemResourceType::Diamond, 1);
    Card(3, Config(true))->SelectModeButtonClick(ModeGameType::Night4);
    EXPECT_TRUE(screens->IsShowing(eUIName::NotEnoughCoinPopup));
    EXPECT_EQ(profile->Diamond(), 1);
    EXPECT_FALSE(Shown(home->blockClickObj));
    Card(0, Config(true))->SelectModeButtonClick(ModeGameType::Night1);
    EXPECT_EQ(Night(0)->playCount, 1);
    EXPECT_EQ(profile->Diamond(), 1);
}

TEST(ModeRouting, TheSceneByModeAndPlayCount) {
    // When the tutorial scene is a shell, the first plays go to the normal game scene, so the
    // expected name follows the same check.
    const std::string firstNight = ModeRouting::IsShellScene("TutorialScene") ? "GamePlayMenu" : "TutorialScene";
    struct Case {
        ModeGameType mode;
        int playCount;
        std::string scene;
    };
    // The play count matters for the first three modes: 0 leads to the lesson and a later play to
    // the normal scene. Night4 goes to the normal scene even at 0, and Night5 and Night6 have
    // scenes of their own.
    const Case cases[] = {
        {ModeGameType::Night1, 0, firstNight},     {ModeGameType::Night2, 0, firstNight},
        {ModeGameType::Night3, 0, firstNight},     {ModeGameType::Night1, 1, "GamePlayMenu"},
        {ModeGameType::Night3, 4, "GamePlayMenu"}, {ModeGameType::Night4, 0, "GamePlayMenu"},
        {ModeGameType::Night5, 0, "RunModeScene"}, {ModeGameType::Night6, 2, "RedGreenLightModeScene"},
        {ModeGameType::Night7, 0, "GamePlayMenu"}, {ModeGameType::Night10, 1, "GamePlayMenu"},
    };
    for (const Case& c : cases) EXPECT_EQ(ModeRouting::SceneFor(c.mode, c.playCount), c.scene) << int(c.mode);
}

TEST_F(ModeCardTest, AStartSavesTheNightAndTheCountAndSendsTheFirstPlayEventOnce) {
    // Event names end in the row, not the mode's number, so Night5 is counted under 4.
    auto starts = [] {
        int n = 0;
        for (auto& e : engine::AnalyticsService::Recorded("analytics")) n += e.name == "Lv_Start_4";
        return n;
    };
    // The second start raises the play count to 2 while the number of first-play events stays at
    // 1.
    for (int play = 0; play < 2; ++play) {
        ModeRouting::Start(ModeGameType::Night5, *Night(4), true);
        EXPECT_EQ(profile->CurrentNight(), 4);
        EXPECT_EQ(Night(4)->playCount, play + 1);
        EXPECT_EQ(starts(), 1);
    }
    ModeRouting::Start(ModeGameType::Night2, *Night(1), false);  // the challenge sends none
    for (auto& e : engine::AnalyticsService::Recorded("analytics")) EXPECT_NE(e.name, "Lv_Start_1");
    Frames(200);
    // Asked for while the curtain still filled, it replaced the runner: the task night's first play,
    // its lesson.
    EXPECT_EQ(Scene(), "TutorialScene");
}

TEST(ModeRules, TheCardOrderSkipsRowsTheTableLacksAndFillsAShortList) {
    struct Case {
        std::vector<int> remote;
        std::vector<int> shown;
    };
    // The table has 10 rows and the menu 7 cards. In the third case 12 and -1 are outside the
    // table and the second 1 is a repeat, so all three are dropped. A list of just 3 keeps it in
    // front and is filled with the lowest unused rows: 3, 0, 1, 2, 4, 5, 6.
    const Case cases[] = {
        {{0, 1, 2, 3, 4, 5, 6, 7, 8, 9}, {0, 1, 2, 3, 4, 5, 6}},
        {{5, 4, 3, 2, 1, 0, 9}, {5, 4, 3, 2, 1, 0, 9}},
        {{0, 12, -1, 1, 1, 2, 3, 4, 5, 6}, {0, 1, 2, 3, 4, 5, 6}},
        {{3}, {3, 0, 1, 2, 4, 5, 6}},
        {{}, {0, 1, 2, 3, 4, 5, 6}},
    };
    for (const Case& c : cases) EXPECT_EQ(ModeRules::CardOrder(c.remote, 10, 7), c.shown);
    // With a single row in the table, 1 is out of range and there is nothing to fill with, so the
    // result is shorter than the seven cards asked for.
    EXPECT_EQ(ModeRules::CardOrder({0, 1}, 1, 7), std::vector<int>{0});
}

TEST(ModeRules, ThePreviousModeByFilter) {
    auto row = [](bool free, bool soon, bool skip) {
        InfoMap r;
        r.isUnlockFree = free;
        r.isCommingSoon = soon;
        r.isSkipCheckUnlockFirst = skip;
        return r;
    };
    // By index: 0 and 2 are free, 3 skips the unlock check, 4 is coming soon, 1 and 5 are
    // ordinary. Searching back from 5, the display filter passes over 4 and 3 and stops at 2,
    // while the click filter also passes over the free row and stops at 1.
    std::vector<InfoMap> rows{row(true, false, false), row(false, false, false), row(true, false, false),
                              row(false, false, true), row(false, true, false), row(false, false, false)};
    using F = ModeRules::PreviousFilter;
    EXPECT_EQ(ModeRules::PreviousIndex(rows, 0, F::Display), -1);
    EXPECT_EQ(ModeRules::PreviousIndex(rows, 1, F::Display), 0);
    EXPECT_EQ(ModeRules::PreviousIndex(rows, 1, F::Click), 0);  // none passes: the row before
    EXPECT_EQ(ModeRules::PreviousIndex(rows, 3, F::Display), 2);
    EXPECT_EQ(ModeRules::PreviousIndex(rows, 3, F::Click), 1);  // the free row is skipped
    EXPECT_EQ(ModeRules::PreviousIndex(rows, 5, F::Display), 2);
    EXPECT_EQ(ModeRules::PreviousIndex(rows, 5, F::Click), 1);
}

}  // namespace
