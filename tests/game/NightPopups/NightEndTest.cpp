#include <gtest/gtest.h>

#include "GameTool/Events/EventDispatcher.h"
#include "Boot/SplashSceneManager.h"
#include "Monsters/Base/MonsterNight.h"
#include "Night/Level/LevelController.h"
#include "Night/Popups/LosePopup.h"
#include "Night/Popups/MoreTimePopup.h"
#include "Night/Popups/RevivePopup.h"
#include "Night/Popups/WinPopupController.h"
#include "engine/rig/SkeletonGraphic.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "NightPopupFixture.h"

using namespace Night;
using GameTool::eUIName;

namespace {

bool Shown(const engine::Ref<engine::Button>& b) { return b != nullptr && b->GetGameObject()->ActiveInHierarchy(); }

class NightEndTest : public NightPopupFixture {
protected:
    // The task night, played until `left` seconds are shown, then the player dies.
    void DieWith(int left) {
        Start(1);
        Seconds(1.5 + 50 - left);
        ASSERT_EQ(Hud()->currentTimeCountdown, left);
        Game()->_charControl->DeadState(GameTool::BossType::Sivvy, nullptr);
        Seconds(1.6);
    }
};

TEST_F(NightEndTest, TheReviveIsOfferedWithTwelveSecondsShownAndNotWithEleven) {
    struct Case {
        int left;
        eUIName popup;
    };
    for (Case c : {Case{12, eUIName::RevivePopup}, Case{11, eUIName::LosePopup}}) {
        SCOPED_TRACE(c.left);
        DieWith(c.left);
        EXPECT_EQ(Game()->resultPopup, c.popup);
        EXPECT_TRUE(Showing(c.popup));
    }
}

TEST_F(NightEndTest, TheReviveCountsDownFiveToZeroThenTheDefeat) {
    DieWith(20);
    auto popup = Screen<RevivePopup>(eUIName::RevivePopup);
    ASSERT_NE(popup, nullptr);
    std::vector<std::string> labels;
    double noThanksAt = -1;
    for (int frame = 0; frame < 7 * 60 && !Showing(eUIName::LosePopup); ++frame) {
        std::string text = popup->waitTimeReviveText->GetText();
        if (labels.empty() || labels.back() != text) labels.push_back(text);
        if (noThanksAt < 0 && Shown(popup->btnNoThanks)) noThanksAt = frame / 60.0;
        if (frame == 150) Shot("RevivePopup");
        Pump(1);
    }
    EXPECT_EQ(labels, (std::vector<std::string>{"5", "4", "3", "2", "1", "0"}));
    EXPECT_NEAR(noThanksAt, 2 - 0.1, 0.05);  // 2 s after the show, which came 0.1 s before the loop
    EXPECT_TRUE(Showing(eUIName::LosePopup));
    EXPECT_FALSE(Showing(eUIName::GamePlayMenu));  // the HUD's layer went with the offer
}

TEST_F(NightEndTest, AnEarnedReviveRevivesOnceAndASecondDeathGoesStraightToTheDefeat) {
    Remote({{"GameRemote", {{"BonusDiamondRewardAds", 2}}}});
    DieWith(30);
    auto popup = Screen<RevivePopup>(eUIName::RevivePopup);
    ASSERT_NE(popup, nullptr);
    int diamonds = Profile()->Diamond();
    ASSERT_EQ(Click("Revive"), "");
    Pump(2);
    popup->ReviveClick();  // a double tap asks for no second ad
    EXPECT_EQ(Count("ads", "request"), 1);
    ASSERT_TRUE(FinishAd());
    Seconds(0.5);  // the close animation
    EXPECT_FALSE(Showing(eUIName::RevivePopup));
    EXPECT_FALSE(Game()->_charControl->isDead);
    EXPECT_EQ(Profile()->Diamond(), diamonds + 2);
    auto record = Profile()->GetLevelPlayInfoData(Profile()->mapModeResourceData.IndexOfMapWithNight(1));
    EXPECT_EQ(record->reviveCount, 1);
    // The night goes on (the revived figure announces itself on the event bus).
    GameTool::EventDispatcher::PostEvent(GameTool::EventID::PlayerRevive, nullptr);
    EXPECT_FALSE(Game()->isLose);
    Seconds(2);
    Game()->_charControl->DeadState(GameTool::BossType::Sivvy, nullptr);
    Seconds(1.6);
    EXPECT_EQ(Game()->resultPopup, eUIName::LosePopup);
}

TEST_F(NightEndTest, MoreTimeAtTheFirstTimeUpAndTheDefeatAtTheSecond) {
    Start(0);
    Seconds(1.5 + 51 + 1.6);
    auto popup = Screen<MoreTimePopup>(eUIName::MoreTimePopup);
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->valueRewardText->GetText(), "+20s");
    EXPECT_FALSE(Shown(popup->closeButton));
    ASSERT_EQ(Click("GetAds"), "");
    ASSERT_TRUE(FinishAd());
    Seconds(0.5);
    EXPECT_FALSE(Showing(eUIName::MoreTimePopup));
    EXPECT_FALSE(Game()->isLose);
    EXPECT_EQ(Hud()->currentTimeCountdown, 20);
    Seconds(21 + 1.6);
    EXPECT_EQ(Game()->resultPopup, eUIName::LosePopup);
    EXPECT_TRUE(Showing(eUIName::LosePopup));
}

TEST_F(NightEndTest, DecliningMoreTimeLeavesTheNightLost) {
    Start(0);
    Seconds(1.5 + 51 + 1.6);
    ASSERT_TRUE(Showing(eUIName::MoreTimePopup));
    Seconds(3.1);
    Shot("MoreTimePopup");
    ASSERT_EQ(Click("MoreTimePopup/Content/Close"), "");
    Seconds(0.5);
    EXPECT_TRUE(Showing(eUIName::LosePopup));
    EXPECT_TRUE(Game()->isLose);
    // The clock, not a monster, ended this night, and the defeat says so.
    EXPECT_EQ(Screen<LosePopup>(eUIName::LosePopup)->messageText->GetText(), "The time ran out.");
    Game()->CheckWin(1, 6);  // a late delivery cannot win behind the defeat
    EXPECT_FALSE(Game()->isWin);
}

TEST_F(NightEndTest, TheDefeatPlaysTheKillersFearFirstAndThePlainPathWithoutOne) {
    struct Case {
        GameTool::BossType killer;
        int fault;  // 1: no row for the kind, 2: a row whose fear figure does not exist
        bool fear;
    };
    for (Case c : {Case{GameTool::BossType::Tessla, 0, true}, Case{GameTool::BossType::None, 0, false},
                   Case{GameTool::BossType::Sivvy, 1, false}, Case{GameTool::BossType::Cratey, 2, false}}) {
        SCOPED_TRACE(engine::EnumName(c.killer));
        Start(1);
        Seconds(1);
        auto& rows = Profile()->bossResourceData.listBossResource;
        if (c.fault == 1) std::erase_if(rows, [&](auto& r) { return r.bossType == c.killer; });
        if (c.fault == 2)
            for (auto& r : rows)
                if (r.bossType == c.killer) r.fearSkeletonDataAsset = "Monsters/NoSuchFear";
        if (c.killer != GameTool::BossType::None) {
            Game()->isRevive = true;  // the night's offer already spent: the night pushes the defeat
            Monsters::MonsterNight::Prey().Kill(*Game()->_charControl->GetGameObject(), c.killer, nullptr);
            ASSERT_TRUE(Until([] { return Showing(eUIName::LosePopup); }, 2));
        } else {
            GameTool::CanvasManager::Instance()->Push(eUIName::LosePopup);
        }
        auto popup = Screen<LosePopup>(eUIName::LosePopup);
        ASSERT_NE(popup, nullptr);
        EXPECT_EQ(popup->contentObj->ActiveSelf(), !c.fear);
        if (c.fear) {
            EXPECT_FLOAT_EQ(popup->bgImage->GetColor().a, 0);
            Seconds(0.4);
            EXPECT_TRUE(popup->fearBossSkeleton->GetGameObject()->ActiveSelf());
            Shot("LosePopupFear");
            ASSERT_TRUE(Until([&] { return popup->contentObj->ActiveSelf(); }, 3));
            EXPECT_FALSE(popup->fearBossSkeleton->GetGameObject()->ActiveSelf());
        }
        EXPECT_NEAR(popup->bgImage->GetColor().a, 200 / 255.f, 1e-3);
        EXPECT_EQ(popup->messageText->GetText(), c.killer == GameTool::BossType::None
                                                     ? "The time ran out."
                                                     : "The monsters got you this time.");
        Seconds(0.5);
        if (!c.fear) Shot("LosePopup");
    }
}

// Night 0 as played: the bird strikes the player down where it stands, and the defeat, once the
// revive is declined, opens with the bird's own fear shot.
TEST_F(NightEndTest, TheMonsterThatKillsThePlayerOpensTheDefeatWithItsFear) {
    monstersAway = false;
    Start(0);
    Seconds(1.6);  // the countdown runs
    auto level = LevelController::Instance();
    ASSERT_EQ(level->listMonster.size(), 1u);
    auto bird = level->listMonster.front();
    ASSERT_EQ(bird->typeBoss, GameTool::BossType::QuilloBird);
    auto player = Game()->_charControl;
    engine::Vector3 at = player->GetTransform()->Position();
    bird->GetTransform()->SetPosition({at.x + 1, at.y, bird->GetTransform()->Position().z});
    ASSERT_TRUE(Until([&] { return player->isDead; }, 10));
    EXPECT_TRUE(bird->characterCaught == nullptr);  // a kill in place lets go at once
    EXPECT_EQ(Game()->PlayerKiller(), GameTool::BossType::QuilloBird);
    ASSERT_TRUE(Until([] { return engine::UiAutomation::FindClickable("RevivePopup/Content/NoThanks") != nullptr; }, 5));
    ASSERT_EQ(Click("RevivePopup/Content/NoThanks"), "");
    ASSERT_TRUE(Until([] { return Showing(eUIName::LosePopup); }, 2));
    auto popup = Screen<LosePopup>(eUIName::LosePopup);
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->fearKind, GameTool::BossType::QuilloBird);
    ASSERT_TRUE(Until([&] { return popup->fearBossSkeleton->GetGameObject()->ActiveSelf(); }, 1));
    EXPECT_FALSE(popup->contentObj->ActiveSelf());
    Seconds(0.3);
    Shot("defeat_fearshot");
    ASSERT_TRUE(Until([&] { return popup->contentObj->ActiveSelf(); }, 3));
    EXPECT_EQ(Game()->PlayerKiller(), GameTool::BossType::QuilloBird);
}

// No input on night 0: the night ends in a result popup within 70 s; declining every offer leads
// to the defeat popup and home.
TEST_F(NightEndTest, ANightWithoutInputEndsInAnOfferAndDecliningEverythingGoesHome) {
    Ads(true, false);  // every rewarded ad is closed before it is earned
    monstersAway = false;  // the night as played: the monster hunts
    Start(0);
    ASSERT_TRUE(Until([] {
        return Showing(eUIName::MoreTimePopup) || Showing(eUIName::RevivePopup) || Showing(eUIName::LosePopup);
    }, 70));
    for (int step = 0; step < 3 && !Showing(eUIName::LosePopup); ++step) {
        if (Showing(eUIName::RevivePopup)) {
            ASSERT_TRUE(Until([] { return engine::UiAutomation::FindClickable("RevivePopup/Content/NoThanks") != nullptr; }, 3));
            ASSERT_EQ(Click("RevivePopup/Content/NoThanks"), "");
        } else if (Showing(eUIName::MoreTimePopup)) {
            ASSERT_TRUE(Until([] { return engine::UiAutomation::FindClickable("MoreTimePopup/Content/Close") != nullptr; }, 4));
            ASSERT_EQ(Click("MoreTimePopup/Content/Close"), "");
        }
        Seconds(0.6);
    }
    ASSERT_TRUE(Showing(eUIName::LosePopup));
    // The open animation, and the killer's fear shot when the bird struck the player down.
    ASSERT_TRUE(Until([] { return engine::UiAutomation::FindClickable("LosePopup/Content/Continue") != nullptr; }, 5));
    ASSERT_EQ(Click("LosePopup/Content/Continue"), "");
    EXPECT_TRUE(FinishAd());  // the interstitial
    ASSERT_TRUE(Until([] { return Scene() == "HomeScene"; }, 8)) << Scene();
    EXPECT_EQ(Profile()->GetLevelPlayInfoData(0)->loseCount, 1);
}

// Two won nights: the first home visit opens the first-run profile popup; the next, with the
// victory popup shown twice, the daily reward.
TEST_F(NightEndTest, TheSecondWonNightBringsTheDailyRewardHome) {
    Ads(false, false);
    for (int night = 0; night < 2; ++night) {
        SCOPED_TRACE(night);
        if (night == 0) Start(1);
        else ASSERT_TRUE(engine::SceneManager::LoadScene("GamePlayMenu"));
        Seconds(1);
        Game()->CheckWin(1, 5);
        ASSERT_TRUE(Until([] { return Showing(eUIName::VictoryPopup); }, 3));
        auto popup = Screen<WinPopupController>(eUIName::VictoryPopup);
        ASSERT_TRUE(Until([&] { return Shown(popup->noThanksButton); }, 12));
        ASSERT_EQ(Click("NoThanks"), "");
        ASSERT_TRUE(Until([] { return Scene() == "HomeScene"; }, 8));
        Seconds(0.2);
        EXPECT_EQ(Profile()->CountGamePlay(), night + 1);
        EXPECT_EQ(Showing(eUIName::DailyRewardPopup), night == 1);
        EXPECT_FALSE(GameTool::SplashSceneManager::canShowProfile);
    }
}

}  // namespace
