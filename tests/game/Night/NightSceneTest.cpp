#include <gtest/gtest.h>

#include <cmath>
#include <set>

#include "Data/Profile/GameData.h"
#include "GameTool/Events/EventDispatcher.h"
#include "Boot/GameScenes.h"
#include "Monsters/Base/BossManager.h"
#include "Night/GameController.h"
#include "Night/Hud/ControlButtonPlayer.h"
#include "Night/Hud/GamePlayMenu.h"
#include "Night/Level/LevelController.h"
#include "Services/Connectivity/InternetChecker.h"
#include "engine/core/Application.h"
#include "engine/core/SceneManager.h"
#include "engine/core/StateDump.h"
#include "engine/render/DarknessOverlay.h"
#include "engine/time/Time.h"
#include "engine/ui/UiAutomation.h"
#include "engine/ui/UiBuilder.h"
#include "Night/Level/LoadLevelManager.h"
#include "game/Night/NightSceneFixture.h"

using namespace Night;
using GameTool::eData;

// The night's monsters step aside, for the tests of the clock and the result rules that a
// monster's kill would cut short.
static void SendMonstersAway() {
    for (auto& monster : LevelController::Instance()->listMonster)
        if (monster != nullptr) monster->GetGameObject()->SetActive(false);
}

TEST_F(NightSceneTest, KeyNightStartsWithSixCrewAndTheCountdownFromFifty) {
    Start(0);
    Seconds(1);
    auto night = Night();
    EXPECT_EQ(night["night"], 0);
    int level = night["template"];
    EXPECT_TRUE(level == 2 || level == 4 || level == 5) << level;
    EXPECT_EQ(night["crew"].size(), 6u);
    EXPECT_EQ(night["crew"][0]["kind"], "player");
    EXPECT_EQ(night["countdown"], 50);
    EXPECT_EQ(night["text"], "00:50");
    EXPECT_EQ(night["target"], 6);
    EXPECT_EQ(night["keyCells"], 6);
    EXPECT_TRUE(night["startGame"]);
    EXPECT_EQ(Hud()->slotItemList.size(), 6u);
    // The player stands in its light; the far corners of the level stay dark.
    auto dark = engine::Object::FindObjectOfType<engine::DarknessOverlay>(true);
    ASSERT_TRUE(dark != nullptr);
    engine::Vector3 p = Game()->_charControl->GetTransform()->Position();
    EXPECT_LT(dark->OpacityAt({p.x, p.y}), 0.1f);
    EXPECT_GT(dark->OpacityAt({p.x + 6, p.y + 6}), 0.8f);
    std::set<std::string> names;
    for (auto& c : night["crew"]) names.insert(c["name"].get<std::string>());
    EXPECT_EQ(names.size(), 6u);
}

// At the spawn the player stands 3 below the start point and each crew-mate 2.5 below it, up to
// 1.5 to either side. By night: the night and its number of crew-mates.
class CrewStartTest : public NightSceneTest, public testing::WithParamInterface<std::pair<int, size_t>> {};

TEST_P(CrewStartTest, TheCrewStartsBelowTheStartPointAtTheSpawn) {
    auto [night, crewMates] = GetParam();
    Start(night);
    for (int i = 0; i < 120 && !(LevelController::IsInstanceValid() && LevelController::Instance()->spawned); ++i)
        Frames(1);
    auto level = LevelController::Instance();
    ASSERT_TRUE(level != nullptr && level->spawned);
    ASSERT_EQ(level->listCharacter.size(), crewMates + 1);
    engine::Vector3 start = level->startPoint;
    engine::Vector3 player = level->listCharacter[0]->GetTransform()->Position();
    EXPECT_NEAR(player.x, start.x, 1e-4f);
    EXPECT_NEAR(player.y, start.y - 3, 1e-4f);
    std::set<float> offsets;
    for (size_t i = 1; i < level->listCharacter.size(); ++i) {
        engine::Vector3 at = level->listCharacter[i]->GetTransform()->Position();
        EXPECT_NEAR(at.y, start.y - 2.5f, 1e-4f) << "crew-mate " << i;
        EXPECT_LE(std::abs(at.x - start.x), 1.5f + 1e-4f) << "crew-mate " << i;
        offsets.insert(at.x - start.x);
    }
    EXPECT_GT(offsets.size(), crewMates / 2) << "each crew-mate draws its own place in the row";
}

INSTANTIATE_TEST_SUITE_P(Nights, CrewStartTest,
                         testing::Values(std::pair<int, size_t>{0, 5}, std::pair<int, size_t>{2, 5},
                                         std::pair<int, size_t>{3, 14}));

TEST_F(NightSceneTest, RaceNightHasFifteenCrewAndThePlayerRankedLast) {
    Start(3);
    Seconds(1);
    auto night = Night();
    EXPECT_EQ(night["night"], 3);
    int level = night["template"];
    EXPECT_TRUE(level == 8 || level == 9) << level;
    EXPECT_EQ(night["crew"].size(), 15u);
    ASSERT_EQ(night["ranking"].size(), 15u);
    EXPECT_EQ(night["ranking"][14]["id"], 0);
    EXPECT_EQ(night["ranking"][14]["rank"], 15);
    EXPECT_EQ(night["monsters"].size(), 3u);
    EXPECT_TRUE(Hud()->avatarSloList.empty());
    // The player reaching room 1 first becomes #1; the pinned row hides in the top 3.
    Hud()->UpgradeRanking(0, 1);
    EXPECT_EQ(Hud()->listRanking[0]->id_player, 0);
    EXPECT_EQ(Hud()->listRanking[0]->currentRank, 1);
    EXPECT_EQ(Hud()->listRanking[1]->currentRank, 2);
    EXPECT_FALSE(Hud()->rankPlayer->GetGameObject()->ActiveSelf());
    engine::LogCapture log;
    Hud()->UpgradeRanking(3, 5);  // outside 1..4: logged, nothing changes
    EXPECT_TRUE(log.Contains("race room 5 is not 1 to 4"));
    // Only the player's finish ends the race.
    Game()->CheckWin(1, 1);
    EXPECT_TRUE(Game()->isWin);
    Seconds(1.6f);
    EXPECT_EQ(Night()["resultPopup"], "WinModeRunTopDownPopup");
}

TEST_F(NightSceneTest, ANetworkLostDuringTheNightFreezesItBehindTheNoInternetPopupUntilARetryOnline) {
    settings.Reachable(true);
    settings.AdMode(TestSettings::kAdsNoFill);  // offline, no ad comes in on the focus change
    Start(0);
    Seconds(1);
    SendMonstersAway();
    ASSERT_TRUE(Tollvar::InternetChecker::IsInstanceValid()) << "the night carries the connectivity checker";
    auto popup = Tollvar::InternetChecker::Instance()->noInternetPopup;
    ASSERT_TRUE(popup != nullptr);
    EXPECT_FALSE(popup->ActiveSelf());
    settings.Reachable(false);  // lost while the game keeps focus: seen at the next focus change
    Seconds(1);
    EXPECT_FALSE(popup->ActiveSelf());
    engine::Application::SetFocused(false);
    Frames(1);
    engine::Application::SetFocused(true);
    Frames(1);
    EXPECT_TRUE(popup->ActiveSelf());
    EXPECT_EQ(engine::Time::TimeScale(), 0);
    int left = Hud()->currentTimeCountdown;
    Seconds(5);
    EXPECT_EQ(Hud()->currentTimeCountdown, left) << "the countdown stands still";
    ASSERT_EQ(engine::UiAutomation::PointerClick("NoInternetPopup/Panel/RetryButton"), "");
    Frames(3);
    EXPECT_TRUE(popup->ActiveSelf()) << "still offline";
    settings.Reachable(true);
    ASSERT_EQ(engine::UiAutomation::PointerClick("NoInternetPopup/Panel/RetryButton"), "");
    Frames(3);
    EXPECT_FALSE(popup->ActiveSelf());
    EXPECT_EQ(engine::Time::TimeScale(), 1);
    Seconds(3);
    EXPECT_LT(Hud()->currentTimeCountdown, left);
}

TEST_F(NightSceneTest, ANightStartedOfflineOpensOnTheNoInternetPopup) {
    settings.Reachable(false);
    Start(0);
    Seconds(1);
    ASSERT_TRUE(Tollvar::InternetChecker::IsInstanceValid());
    EXPECT_TRUE(Tollvar::InternetChecker::Instance()->noInternetPopup->ActiveSelf());
    EXPECT_EQ(engine::Time::TimeScale(), 0);
}

TEST_F(NightSceneTest, TimeUpAfterFiftyOneTicksThenTheMoreTimeOffer) {
    Start(0);
    Seconds(1);  // the countdown has started and the monsters are out
    SendMonstersAway();
    Seconds(0.5f + 40);
    EXPECT_EQ(Hud()->currentTimeCountdown, 10);
    EXPECT_EQ(Hud()->txtTimeGame->GetColor(), engine::Color::FromBytes(0xE8, 0x57, 0x4F));
    Seconds(10);
    EXPECT_EQ(Night()["text"], "00:00");
    EXPECT_FALSE(Game()->isLose);
    Seconds(1);
    auto night = Night();
    EXPECT_EQ(night["ticks"], 51);
    EXPECT_TRUE(night["isLose"]);
    EXPECT_EQ(Hud()->txtTimeGame->GetText(), "TIME'S UP!!!");
    Seconds(1.6f);
    EXPECT_EQ(Night()["resultPopup"], "MoreTimePopup");
    EXPECT_FALSE(Game()->isMoreTime);
    // Extra time: 20 s from the remote defaults, then a second time-up shows the defeat.
    Hud()->MoreTime();
    EXPECT_FALSE(Game()->isLose);
    Seconds(21.2f);
    EXPECT_TRUE(Game()->isLose);
    Seconds(1.6f);
    EXPECT_EQ(Night()["resultPopup"], "LosePopup");
}

TEST_F(NightSceneTest, WinRuleCountsEveryObjectiveAndWinsOnlyAtTheTarget) {
    Start(1);  // the task night: target 5, no camera move
    Seconds(1);
    ASSERT_EQ(Hud()->slotItemList.size(), 5u);  // one slot per station, waiting at 0.8
    EXPECT_FLOAT_EQ(Hud()->slotItemList[0]->Alpha(), 0.8f);
    // A night never won pays every bonus diamond, at most two.
    EXPECT_EQ(Game()->percentHaveDiamondCollect, 1.0f);
    for (int i = 0; i < 5; ++i) Game()->TryBonusDiamond();
    EXPECT_EQ(Game()->DiamondValueIngame, 2);
    engine::LogCapture log;
    int victories = 0;
    auto listener = GameTool::EventCallback::Of(nullptr, [&](engine::Component*, const std::any&) { ++victories; });
    GameTool::EventDispatcher::RegisterListener(GameTool::EventID::Victory, listener);
    Game()->CheckWin(1, 4);
    Game()->CheckWin(2, 10);  // the monster role's count is not the crew's
    EXPECT_FALSE(Game()->isWin);
    Game()->CheckWin(1, 1);
    EXPECT_TRUE(Game()->isWin);
    EXPECT_EQ(victories, 1);
    EXPECT_EQ(Game()->_charControl->state, "win");
    Game()->CheckLose(false);  // harmless once won
    EXPECT_FALSE(Game()->isLose);
    Game()->CheckWin(1, 1);
    EXPECT_EQ(Game()->currentCollectObject, 6);
    int ticks = Hud()->ticks;
    Seconds(1.6f);
    EXPECT_EQ(Night()["resultPopup"], "VictoryPopup");
    EXPECT_EQ(Hud()->ticks, ticks);  // the countdown stops at the win
    GameTool::EventDispatcher::RemoveListener(GameTool::EventID::Victory, listener);
}

TEST_F(NightSceneTest, DeathOffersTheReviveOnceAndObjectivesCountWhileDead) {
    Start(1);
    Seconds(2);
    Game()->_charControl->DeadState(GameTool::BossType::Sivvy, nullptr);
    EXPECT_TRUE(Game()->isLose);
    Game()->CheckWin(1, 5);  // delivered by crew-mates while the player is dead
    EXPECT_FALSE(Game()->isWin);
    Seconds(1.6f);
    EXPECT_EQ(Night()["resultPopup"], "RevivePopup");
    EXPECT_TRUE(Game()->isRevive);
    // The revive re-test wins at once.
    GameTool::EventDispatcher::PostEvent(GameTool::EventID::PlayerRevive, nullptr);
    EXPECT_TRUE(Game()->isWin);
    EXPECT_FALSE(Game()->isLose);
}

TEST_F(NightSceneTest, ASecondDeathOrOneWithTenSecondsLeftShowsTheDefeat) {
    Start(1);
    Seconds(1);  // the countdown has started and the monsters are out
    SendMonstersAway();
    Seconds(0.5f + 39);  // 11 s shown
    EXPECT_EQ(Hud()->currentTimeCountdown, 11);
    Game()->_charControl->DeadState(GameTool::BossType::Sivvy, nullptr);
    Seconds(1.6f);  // the pending tick takes one more second: 10 left
    EXPECT_EQ(Hud()->currentTimeCountdown, 10);
    EXPECT_EQ(Night()["resultPopup"], "LosePopup");
}

TEST_F(NightSceneTest, MoreTimeBoosterAddsToTheNightAndTheRunningCountdown) {
    Start(2);
    Seconds(1.5f + 10);
    // The blood counter over the night's six (the bots may have delivered some by now).
    EXPECT_TRUE(Hud()->txtItemDisplay->GetText().ends_with("/6")) << Hud()->txtItemDisplay->GetText();
    EXPECT_TRUE(Hud()->itemDisplayIngame->ActiveSelf());
    EXPECT_EQ(Hud()->currentTimeCountdown, 40);
    Game()->CheckSkillAdded(GameTool::SkillNameType::MoreTime);  // 15 s in the remote defaults
    EXPECT_EQ(Hud()->currentTimeCountdown, 55);
    EXPECT_EQ(Hud()->timeGamePlay, 65);
    Game()->CheckSkillAdded(GameTool::SkillNameType::DropStraw);
    EXPECT_TRUE(Hud()->skillDrop->GetGameObject()->ActiveSelf());
    Game()->CheckSkillAdded(GameTool::SkillNameType::Shield);
    EXPECT_FALSE(Hud()->boosterShopButton->GetGameObject()->ActiveSelf());
    EXPECT_EQ(GameController::listSkillAdded.size(), 3u);
}

TEST_F(NightSceneTest, ASavedNightOutsideTheSceneIsPlayedAsTheKeyNightAndKeptSaved) {
    engine::LogCapture log;
    Start(7);
    Seconds(1);
    EXPECT_EQ(Night()["night"], 0);
    EXPECT_TRUE(log.Contains("saved CurrentNight 7"));
    EXPECT_EQ(GameTool::GameData::Instance()->CurrentNight(), 7);
    EXPECT_EQ(Plain(eData::CurrentNight), R"({"value":7})");
}

TEST_F(NightSceneTest, CooldownShowsWholeSecondsAndButtonsWithoutOverlayIgnoreIt) {
    Start(0);
    Seconds(1);
    auto skill = Hud()->skillDrop->GetGameObject()->GetComponent<ControlButtonPlayer>();
    auto attack = Hud()->attackHandBtn->GetGameObject()->GetComponent<ControlButtonPlayer>();
    Hud()->ActiveSkillDropButton(true);
    Frames(1);  // a button shown starts listening at its first frame
    GameTool::EventDispatcher::PostEvent(GameTool::EventID::SkillDummy, nullptr);
    EXPECT_EQ(skill->txtTimeCountdown->GetText(), "10");
    EXPECT_TRUE(skill->CoolingDown());
    EXPECT_EQ(attack->currentCountDown, 0);  // no overlay, no cooldown length
    Seconds(0.5f);
    EXPECT_EQ(skill->txtTimeCountdown->GetText(), "9");
    int presses = skill->presses;
    skill->OnPointerDown();
    EXPECT_EQ(skill->presses, presses);  // ignored while cooling down
    Seconds(9.6f);
    EXPECT_FALSE(skill->CoolingDown());
    EXPECT_FALSE(skill->countdownPanel->GetGameObject()->ActiveSelf());
}

TEST_F(NightSceneTest, TheControllerRemovesOnlyItsOwnReviveListener) {
    Start(0);
    Seconds(1);
    int calls = 0;
    auto other = GameTool::EventCallback::Of(nullptr, [&](engine::Component*, const std::any&) { ++calls; });
    GameTool::EventDispatcher::RegisterListener(GameTool::EventID::PlayerRevive, other);
    size_t before = GameTool::EventDispatcher::ListenerCount(GameTool::EventID::PlayerRevive);
    engine::Object::Destroy(Game()->GetGameObject());
    Frames(1);
    EXPECT_EQ(GameTool::EventDispatcher::ListenerCount(GameTool::EventID::PlayerRevive), before - 1);
    GameTool::EventDispatcher::PostEvent(GameTool::EventID::PlayerRevive, nullptr);
    EXPECT_EQ(calls, 1);
    GameTool::EventDispatcher::RemoveListener(GameTool::EventID::PlayerRevive, other);
}

TEST_F(NightSceneTest, KeyNightWinMovesTheCameraFirstAndShowsTheVictoryThreeSecondsLater) {
    Start(0);
    Seconds(1);
    int victories = 0;
    auto listener = GameTool::EventCallback::Of(nullptr, [&](engine::Component*, const std::any&) { ++victories; });
    GameTool::EventDispatcher::RegisterListener(GameTool::EventID::Victory, listener);
    Game()->CheckWin(1, 6);
    EXPECT_TRUE(Game()->isWin);
    EXPECT_EQ(victories, 0);  // the camera travels to the delivery point first
    Seconds(0.5f);            // 3 units at 10 units per second
    EXPECT_EQ(victories, 1);
    Seconds(2.4f);  // the popup comes 3 s after the arrival
    EXPECT_EQ(Night()["resultPopup"], "");
    Seconds(0.7f);
    EXPECT_EQ(Night()["resultPopup"], "VictoryPopup");
    GameTool::EventDispatcher::RemoveListener(GameTool::EventID::Victory, listener);
}

// The task panel slides out and back in 0.2 s; its button takes no press while it moves.
TEST_F(NightSceneTest, TheTaskPanelSlidesOutAndBack) {
    Start(1);
    Seconds(1);
    auto hud = Hud();
    EXPECT_FALSE(hud->btnTaskClick->GetGameObject()->ActiveSelf());  // no rows, no button
    hud->LoadTaskMiniGames(2);
    ASSERT_TRUE(hud->btnTaskClick->GetGameObject()->ActiveSelf());
    for (float to : {-500.f, 0.f}) {
        SCOPED_TRACE(to);
        hud->SetTaskClick();
        EXPECT_FALSE(hud->btnTaskClick->Interactable());
        Seconds(0.3f);
        EXPECT_FLOAT_EQ(hud->taskPanel->AnchoredPosition().x, to);
        EXPECT_TRUE(hud->btnTaskClick->Interactable());
    }
    EXPECT_TRUE(hud->isDisplayTask);
}

// The level loader builds a template by number and names a missing one.
TEST_F(NightSceneTest, TheLevelLoaderBuildsATemplateByNumber) {
    Start(0);
    auto loader = engine::GameObject::Create("LoadLevelManager")->AddComponent<LoadLevelManager>();
    auto level = loader->Load(4, nullptr);
    ASSERT_TRUE(level != nullptr);
    EXPECT_NE(level->GetComponent<LevelController>(), nullptr);
    EXPECT_EQ(loader->Load(3, nullptr), nullptr);
}
