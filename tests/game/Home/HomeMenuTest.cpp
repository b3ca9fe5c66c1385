/*
 * Runs the home menu and the first-run name popup on a fresh profile and checks what they show,
 * save and open. Each test shows its screen, advances the engine by a set number of frames, then
 * reads the screen's fields, the profile or the log. Frames stand for time here, 60 to the second,
 * so the frame counts decide which part of a pulse or timer a test sees. The clock is fixed too,
 * which makes the recorded first day predictable.
 */
#include <gtest/gtest.h>

#include "Home/HomeMenu.h"
#include "Home/ItemSelectModeController.h"
#include "Home/MenuSpawner.h"
#include "Presentation/Effects/CurrencyManager.h"
#include "engine/anim/Animator.h"
#include "Home/Settings/FirstEditProfilePopup.h"
#include "HomeFixture.h"
#include "Services/DataConfig.h"
#include "Services/SelectModeConfig.h"
#include "engine/core/GameObject.h"
#include "engine/time/Time.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"

using namespace GameTool;

namespace {

class HomeMenuTest : public HomeFixture {
protected:
    void SetUp() override {
        HomeFixture::SetUp();
        // Only these four screens have a row, and the button test relies on the others having
        // none. The date's 61 is the day of the year, 31 + 28 + 2 for 2 March.
        StartHome({{"HomeMenu", {eUIType::Menu, "Screens/HomeMenu"}},
                   {"SpinPopup", {eUIType::Popup, "Screens/SpinPopup"}},
                   {"SettingPopup", {eUIType::Popup, "Screens/SettingPopup"}},
                   {"FirstEditProfilePopup", {eUIType::Popup, "Screens/FirstEditProfilePopup"}}},
                  {2026, 3, 2, 12, 0, 0, 61, 1});
    }
    engine::Ref<HomeMenu> Open() {
        auto home = Show<HomeMenu>(eUIName::HomeMenu);
        Frames(2);
        return home;
    }
};

TEST_F(HomeMenuTest, TheCardsShowTheTableInTheRemoteOrderWithTheirNumbers) {
    auto home = Open();
    ASSERT_NE(home, nullptr);
    const auto& rows = profile->mapModeResourceData.ListInfoMap;
    for (int i = 0; i < HomeMenu::kCards; ++i) {
        auto card = home->listItemSelectModeControl[size_t(i)];
        EXPECT_EQ(card->oderMode, i);
        EXPECT_EQ(card->indexOfMode, i);  // the authored order is the table's
        EXPECT_EQ(card->titleText->GetText(), std::to_string(i + 1) + "." + rows[size_t(i)].ModeText);
    }
    // Another order renumbers nothing: position 0 shows row 5 as "1.".
    Tollvar::FirebaseService::DataConfig order;
    // Dropping 99 leaves 5, 0, 1, 2, 3, 4, 6, so row 6 moves up from place 7 to place 6 and the
    // seven cards are still filled.
    order.OderOfMode = {5, 99, 0, 1, 2, 3, 4, 6};
    home->SetDataForSelectMode(order, std::make_shared<const Tollvar::FirebaseService::SelectModeConfig>());
    EXPECT_EQ(home->listItemSelectModeControl[0]->titleText->GetText(), "1." + rows[5].ModeText);
    EXPECT_EQ(home->listItemSelectModeControl[1]->indexOfMode, 0);  // 99 skipped
    EXPECT_EQ(home->listItemSelectModeControl[6]->indexOfMode, 6);
}

TEST_F(HomeMenuTest, TheCurrencyBarsPlusButtonsPulseThroughItsAnimator) {
    auto home = Open();
    auto bar = engine::Object::FindObjectOfType<CurrencyManager>(true);
    ASSERT_TRUE(bar != nullptr);
    ASSERT_TRUE(bar->animator != nullptr) << "the bar drives its pulse through an animator";
    EXPECT_TRUE(bar->animator->HasParameter("ScaleButton"));
    auto* plus = bar->GetTransform()->Find("CoinCounter/Plus");
    ASSERT_NE(plus, nullptr);
    // The pulse runs for the first 2 s of every 12: the plus button grows and shrinks, then rests.
    float largest = 1;
    // 90 frames are 1.5 s, still inside the 2 s pulse. The 120 after them end near 3.5 s, in the
    // rest and well before the next pulse at 12 s.
    for (int i = 0; i < 90; ++i) {
        Frames(1);
        largest = std::max(largest, plus->LocalScale().x);
    }
    EXPECT_TRUE(bar->animator->GetBool("ScaleButton"));
    EXPECT_GT(largest, 1.15f);
    Frames(120);
    EXPECT_FALSE(bar->animator->GetBool("ScaleButton"));
    EXPECT_FLOAT_EQ(plus->LocalScale().x, 1);
}

TEST_F(HomeMenuTest, ARemoteRuleSwitchedOffOnceStaysOff) {
    EXPECT_TRUE(profile->CheckVictoryUnlockMode());
    HomeMenu::ApplyRemoteUnlockRule(true);
    EXPECT_TRUE(profile->CheckVictoryUnlockMode());
    HomeMenu::ApplyRemoteUnlockRule(false);
    EXPECT_FALSE(profile->CheckVictoryUnlockMode());
    HomeMenu::ApplyRemoteUnlockRule(true);
    EXPECT_FALSE(profile->CheckVictoryUnlockMode());
    // Reading the profile back from storage shows that the switch was written and not just held in
    // memory.
    profile->LoadAllData();
    EXPECT_FALSE(profile->CheckVictoryUnlockMode());  // saved
}

TEST_F(HomeMenuTest, TheTwoSkinPreviewsDifferAndChangeEveryFourToSixRealSeconds) {
    auto home = Open();
    engine::Time::SetTimeScale(0);  // the previews run in real time
    std::vector<double> changes;
    int last = home->random1;
    double since = 0;
    // 40 s of frames: even at the longest gap of 6 s that gives six changes, so asking for five
    // leaves room.
    for (int frame = 0; frame < 60 * 40; ++frame) {
        Frames(1);
        since += 1.0 / 60;
        ASSERT_NE(home->random1, home->random2);
        // The pool holds the skins not on show, so a new pick can repeat neither of the two
        // previews.
        EXPECT_EQ(home->indexSkin.size(), size_t(HomeMenu::kPreviewSkins - 2));
        if (home->random1 != last) {
            changes.push_back(since);
            since = 0;
            last = home->random1;
        }
    }
    engine::Time::SetTimeScale(1);
    ASSERT_GE(changes.size(), 5u);
    for (double gap : changes) {
        // The bounds are a little wider than 4 to 6 because gaps are counted in whole frames, and
        // the first count starts after the two frames in Open, about 0.03 s late.
        EXPECT_GT(gap, 3.9);
        EXPECT_LT(gap, 6.2);
    }
}

TEST_F(HomeMenuTest, TheButtonsPushTheirScreens) {
    auto home = Open();
    // The screens without a row can't appear, so the log line naming each one is the proof that it
    // was asked for.
    engine::LogCapture log;
    home->OpenSpinPopup();
    EXPECT_TRUE(screens->IsShowing(eUIName::SpinPopup));
    home->OpenSettingPopup();
    EXPECT_TRUE(screens->IsShowing(eUIName::SettingPopup));
    home->OpenSKinPopup();
    home->OpenPetPopup();
    home->ChallengeModeButtonClick();
    engine::GameObject::Create("MenuSpawner")->AddComponent<MenuSpawner>();
    Frames(1);
    for (const char* name : {"SkinPopup", "PetPopup", "ChallengePopup", "SelectModePopup"})
        EXPECT_TRUE(log.Contains(std::string("no template for ") + name)) << name;
}

TEST_F(HomeMenuTest, TheFirstRunPopupRecordsTheFirstDayOnceAndKeepsANameWhenEmptied) {
    auto popup = Show<FirstEditProfilePopup>(eUIName::FirstEditProfilePopup);
    Frames(2);
    ASSERT_NE(popup, nullptr);
    EXPECT_TRUE(profile->FirstPlay());
    EXPECT_EQ(profile->FirstDay(), 61);
    EXPECT_EQ(popup->inputField->GetText(), "Player #4587");
    popup->inputField->SetText("");
    popup->OnEndEditInputField();
    EXPECT_EQ(popup->inputField->GetText(), "Player #4587");
    popup->inputField->SetText("Wren");
    popup->OkButtonClick();
    // Gives the popup two thirds of a second to close before the check.
    Frames(40);
    EXPECT_FALSE(screens->IsShowing(eUIName::FirstEditProfilePopup));
    EXPECT_EQ(profile->PlayerName(), "Wren");

    // Another device day, another instance: the first day stays.
    profile->SetFirstDay(12);
    engine::Object::Destroy(popup->GetGameObject());
    Frames(1);
    Show<FirstEditProfilePopup>(eUIName::FirstEditProfilePopup);
    Frames(2);
    // 12 differs from the clock's 61, so a second recording would show up here.
    EXPECT_EQ(profile->FirstDay(), 12);
}

}  // namespace
