/*
 * Plays whole runner levels on the fixture's clock and checks the flow's status against the
 * runner, the chaser, the HUD and the popups. Start loads a track and leaves the status at None;
 * play leads through Wait to Playing, and from there a death leads to Lose or the finish to
 * Victory. Delayed popups are tested by looking just before and just after their time, so the
 * waits within a test add up and cannot be changed one by one. Loops that wait for a state have a
 * frame limit, and a check after them shows whether the state was reached.
 */
#include <gtest/gtest.h>

#include "Modes/Runner/ObstacleRunModeBase.h"
#include "Night/Popups/PlayModeView.h"
#include "Night/Popups/WinPopupController.h"
#include "GameTool/Pooling/PoolingManager.h"
#include "RunnerFixture.h"
#include "engine/time/Time.h"

using Modes::RunModeDeadType;
using Modes::TypeGamePlayStatus;
using GameTool::eUIName;
using Action = Modes::CharacterRunModeBase::CharacterActionType;

namespace {

class RunnerSceneTest : public RunnerFixture {};

// The chaser enters from -8.5 and stops at -3, which is 5.5 units or 1.1 s at 5 a second. The
// first look at 0.5 s is therefore still in Wait, and the second at 1.2 s is already in Playing.
TEST_F(RunnerSceneTest, TheChaserRunsInThenTheLevelPlaysAndScrolls) {
    Start(Setup().Play(Straight(60)));
    EXPECT_EQ(Flow()->typeGamePlayStatus, TypeGamePlayStatus::None);
    EXPECT_FALSE(Hud()->gameplayContent->ActiveSelf());
    float spawn = Chaser()->GetTransform()->Position().x;
    EXPECT_FLOAT_EQ(spawn, -8.5f);
    Hud()->PlayButtonClick();
    EXPECT_EQ(Flow()->typeGamePlayStatus, TypeGamePlayStatus::Wait);
    EXPECT_TRUE(Hud()->gameplayContent->ActiveSelf());
    Seconds(0.5f);
    EXPECT_EQ(Flow()->typeGamePlayStatus, TypeGamePlayStatus::Wait) << "the entry run takes 5.5 units at 5 per second";
    EXPECT_GT(Chaser()->GetTransform()->Position().x, spawn);
    EXPECT_EQ(Runner()->currentAction, Action::None);
    Seconds(0.7f);
    EXPECT_EQ(Flow()->typeGamePlayStatus, TypeGamePlayStatus::Playing);
    EXPECT_EQ(Runner()->currentAction, Action::Moving);
    EXPECT_FLOAT_EQ(Chaser()->minPosXMove, -3);
    float mapX = Level()->mapMoveTrans->LocalPosition().x;
    Seconds(1);
    // The runner's progress is made by moving the map to the left, about 8 units a second, so a
    // forward run shows as a falling x of the map.
    EXPECT_NEAR(Level()->mapMoveTrans->LocalPosition().x - mapX, -8, 0.2f);
    EXPECT_GT(Dump()["progress"].get<float>(), 0.1f);
}

TEST_F(RunnerSceneTest, AWallHoldsTheRunnerUpAndTheChaserClosesInAndKills) {
    Start(Setup().Play(Straight(60, {Item("wall", 12)})));
    Play();
    for (int i = 0; i < 180 && !Runner()->isFacingWall; ++i) Frames(1);
    ASSERT_TRUE(Runner()->isFacingWall);
    EXPECT_FALSE(Runner()->isDead);
    // Both positions are sampled after the runner has met the wall. The next 0.2 s must then
    // change the chaser's x alone, which is how the gap closes.
    float mapX = Level()->mapMoveTrans->LocalPosition().x;
    float chaserX = Chaser()->GetTransform()->Position().x;
    Seconds(0.2f);
    EXPECT_FLOAT_EQ(Level()->mapMoveTrans->LocalPosition().x, mapX) << "the map stands while the runner faces the wall";
    EXPECT_GT(Chaser()->GetTransform()->Position().x, chaserX);
    Seconds(1);
    EXPECT_TRUE(Runner()->isDead);
    EXPECT_EQ(Flow()->typeGamePlayStatus, TypeGamePlayStatus::Lose);
    // The flow keeps the cause and the boss to blame as separate values. The chaser's catch sets
    // both to Wobbo, while a knife leaves the boss at None, as the second death in the revive test
    // shows.
    EXPECT_EQ(Flow()->runModeDeadType, RunModeDeadType::Wobbo);
    EXPECT_EQ(Flow()->bossPlayerDieType, GameTool::BossType::Wobbo);
    EXPECT_EQ(Runner()->animationControl->currentAnimationState(), "die_wobbo");
}

TEST_F(RunnerSceneTest, ARevivePopsUpTwoSecondsAfterTheDeathAndCountsDownToPlay) {
    Start(Setup().Play(Straight(60, {Item("wall", 8)})));
    Play();
    for (int i = 0; i < 300 && !Runner()->isDead; ++i) Frames(1);
    ASSERT_TRUE(Runner()->isDead);
    // The reference is kept from before the revive because the flow has to destroy this very
    // obstacle. With the wall still standing, the revived runner would be held up at the same
    // place again.
    auto wall = Level()->obstaclePlayerCollider;
    ASSERT_NE(wall, nullptr) << "the runner touched the wall it stood at";
    // The checks at 1.9 s and 2.1 s bracket the two second delay between the death and the popup.
    Seconds(1.9f);
    EXPECT_FALSE(Showing(eUIName::RevivePopup));
    Seconds(0.2f);
    EXPECT_TRUE(Showing(eUIName::RevivePopup));
    GameTool::CanvasManager::Instance()->Pop(eUIName::RevivePopup);
    Night::PlayModeView::Current()->revive();  // the earned revive
    // The first text is read right after the revive call, before a frame has run. Each of the
    // three seconds adds one more, giving 3, 2, 1 and READY, with the status still at Lose
    // throughout.
    std::vector<std::string> shown{Hud()->CountdownText()};
    for (int second = 0; second < 3; ++second) {
        Seconds(1);
        shown.push_back(Hud()->CountdownText());
        EXPECT_EQ(Flow()->typeGamePlayStatus, TypeGamePlayStatus::Lose);
        EXPECT_EQ(Runner()->currentAction, Action::WaitRevive);
    }
    EXPECT_EQ(shown, (std::vector<std::string>{"3", "2", "1", "READY"}));
    EXPECT_FLOAT_EQ(Chaser()->GetTransform()->Position().x, -3) << "back at its leftmost point";
    EXPECT_TRUE(wall->IsDestroyed());
    // READY stays for a fourth second before play resumes. The extra 0.02 s puts the check just
    // past that change instead of on it.
    Seconds(1.02f);
    EXPECT_EQ(Flow()->typeGamePlayStatus, TypeGamePlayStatus::Playing);
    EXPECT_FALSE(Runner()->isDead);
    EXPECT_EQ(Runner()->currentAction, Action::Moving);
    EXPECT_TRUE(Hud()->gameplayContent->ActiveSelf());
    Seconds(1);
    EXPECT_EQ(Hud()->CountdownText(), "") << "faded out and emptied";
    // The wall is gone: the runner passes where it stood.
    Seconds(1);
    EXPECT_FALSE(Runner()->isFacingWall);
    // The wall was placed at 8, so a map shifted by more than 9 units has carried the runner
    // beyond its place.
    EXPECT_LT(Level()->mapMoveTrans->LocalPosition().x, -9.f);
    // A second death goes to the defeat.
    Runner()->Dead(RunModeDeadType::Knife);
    // The revive is offered once in this run: after the same two seconds the second death brings
    // up LosePopup instead.
    Seconds(2.1f);
    EXPECT_TRUE(Showing(eUIName::LosePopup));
    EXPECT_FALSE(Showing(eUIName::RevivePopup));
    EXPECT_EQ(Flow()->bossPlayerDieType, GameTool::BossType::None);
}

TEST_F(RunnerSceneTest, TheShieldAbsorbsTheTrapCausesAndEveryCauseKillsWithItsPicture) {
    struct Case {
        // The table holds what differs between the causes. A shield saves the runner only where
        // absorbed is true, and picture matters only in the runs where the runner dies.
        RunModeDeadType cause;
        bool absorbed;
        const char* picture;  // the runner's own animation; "body" for the death body; "" keeps it
    };
    const Case cases[] = {
        {RunModeDeadType::Knife, true, "body"},        {RunModeDeadType::Flame, true, "body"},
        {RunModeDeadType::Wobbo, false, "die_wobbo"},  {RunModeDeadType::Tessla, false, "die_tessla"},
        {RunModeDeadType::Cratey, false, "body"},      {RunModeDeadType::QuilloBird, false, "die_bird"},
        {RunModeDeadType::KrondoBront, false, "die_krondo"}, {RunModeDeadType::KrondoBrontHand, true, ""},
        {RunModeDeadType::Sivvy, false, "body"},       {RunModeDeadType::SlowMurka, true, ""},
        {RunModeDeadType::Dorvo, true, ""},            {RunModeDeadType::Tiggo, false, "body"},
    };
    // Twelve causes with and without a shield make 24 runs, each in a fresh scene, because a death
    // or a spent shield would otherwise carry over into the next case.
    for (bool shielded : {true, false})
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(engine::EnumName(c.cause)) + (shielded ? " with a shield" : " without"));
            TearDown();
            SetUp();
            Start(Setup().Play(Straight(60)));
            Play();
            if (shielded) Flow()->CheckSkillAdded(GameTool::SkillNameType::Shield);
            Frames(1);
            // The animation is remembered before the hit, since causes with an empty picture must
            // leave it as it was.
            std::string before = Runner()->animationControl->currentAnimationState();
            Runner()->Dead(c.cause);
            Frames(1);
            // The shield is used up by a hit of either kind. A cause it cannot absorb still breaks
            // it and then kills, so the break effect is expected in all the shielded runs, not
            // just in those survived.
            EXPECT_FALSE(Runner()->isShieldActivated);
            int breaks = 0;
            // The pool's list may hold empty entries and inactive objects, so only the active ones
            // count as an effect on show.
            for (auto& item : GameTool::PoolingManager::Instance()->ListObj[GameTool::ePrefabPool::ShieldBreakVFX])
                if (item != nullptr && item->GetGameObject()->ActiveSelf()) ++breaks;
            EXPECT_EQ(breaks, shielded ? 1 : 0);
            // For example, Knife with a shield gives false and the run goes on, while Wobbo with a
            // shield, or Knife without one, gives true.
            bool dies = !(shielded && c.absorbed);
            EXPECT_EQ(Runner()->isDead, dies);
            EXPECT_EQ(Flow()->typeGamePlayStatus, dies ? TypeGamePlayStatus::Lose : TypeGamePlayStatus::Playing);
            if (!dies) continue;
            std::string picture = c.picture;
            if (picture == "body") {
                EXPECT_TRUE(Runner()->deadSkeletonMesh->ActiveSelf());
                // The death body replaces the runner's own mesh: one is shown and the other's
                // renderer is off, so the two are not seen together.
                EXPECT_FALSE(Runner()->animationControl->meshSkeleton()->RendererEnabled());
            } else {
                EXPECT_FALSE(Runner()->deadSkeletonMesh->ActiveSelf());
                EXPECT_EQ(Runner()->animationControl->currentAnimationState(), picture.empty() ? before : picture);
            }
        }
}

TEST_F(RunnerSceneTest, APauseFromTheHudHoldsTheDeathsPopupUntilTheResume) {
    Start(Setup().Play(Straight(60)));
    Play();
    Runner()->Dead(RunModeDeadType::Knife);
    // One of the two seconds passes before the pause. The 3 s under the pause add nothing because
    // the time scale is 0, and 0.8 s after the resume makes about 1.8 s, still too early. The last
    // 0.3 s goes past the two seconds.
    Seconds(1);
    Hud()->SettingButtonClick();
    Frames(2);
    EXPECT_EQ(engine::Time::TimeScale(), 0);
    Seconds(3);
    EXPECT_FALSE(Showing(eUIName::RevivePopup)) << "the clock stood still";
    GameTool::CanvasManager::Instance()->Pop(eUIName::SettingPopup);
    Frames(2);
    EXPECT_EQ(engine::Time::TimeScale(), 1);
    Seconds(0.8f);
    EXPECT_FALSE(Showing(eUIName::RevivePopup));
    Seconds(0.3f);
    EXPECT_TRUE(Showing(eUIName::RevivePopup));
}

TEST_F(RunnerSceneTest, TheFinishShowsTheVictoryFourSecondsAfterLandingAndPaysTheTallies) {
    Start(Setup().Saved(3).Play(Straight(12, {}, {Item("coin", 5), Item("diamond", 6.5f)})));
    auto data = GameTool::GameData::Instance();
    // The balances are read before the run, so the sums at the end cover both what was picked up
    // on the track and what the popup awards.
    int coins = data->Coin(), diamonds = data->Diamond();
    Play();
    for (int i = 0; i < 600 && Flow()->typeGamePlayStatus != TypeGamePlayStatus::Victory; ++i) Frames(1);
    ASSERT_EQ(Flow()->typeGamePlayStatus, TypeGamePlayStatus::Victory);
    EXPECT_EQ(Flow()->CoinCollect(), 5);
    EXPECT_EQ(Flow()->DiamondCollect(), 1);
    EXPECT_TRUE(Chaser()->isLose);
    // No hazard reaches the runner after the finish.
    Runner()->Dead(RunModeDeadType::Wobbo);
    // Once the status is Victory, neither a death nor a stun may take hold. Either one could
    // otherwise spoil the win during the four seconds before its popup.
    Runner()->Stun();
    EXPECT_FALSE(Runner()->isDead);
    EXPECT_FALSE(Runner()->isStun);
    Seconds(3.9f);
    EXPECT_FALSE(Showing(eUIName::VictoryPopup));
    Seconds(0.2f);
    ASSERT_TRUE(Showing(eUIName::VictoryPopup));
    EXPECT_FALSE(Showing(eUIName::LosePopup));
    // The counter has already moved from 3 to 4 when the popup is up, before a button of it is
    // pressed.
    EXPECT_EQ(data->CurrentLevelRunMode(), 4);
    auto win = GameTool::CanvasManager::Instance()->FindEnabling(eUIName::VictoryPopup).As<Night::WinPopupController>();
    ASSERT_NE(win, nullptr);
    // The popup's coin value includes the 5 from the track, so the rest is the award. Declining
    // the extra offer must still pay the whole value.
    int award = win->valueCoin - 5;
    EXPECT_GE(award, 0);
    win->NoThanksButtonClick();
    EXPECT_EQ(data->Coin(), coins + award + 5);
    EXPECT_EQ(data->Diamond(), diamonds + win->valueDiamond);
    EXPECT_GE(win->valueDiamond, 1);
}

// The template is the counter plus one, held between 1 and 29: -3 and 0 give 1, 27 gives 28, and
// 28 and above give 29. The function needs no scene, so this is a plain test without the fixture.
TEST(RunnerLevelChoice, TheCounterPicksItsTemplateAndTheLastRepeats) {
    const std::pair<int, int> cases[] = {{-3, 1}, {0, 1}, {5, 6}, {27, 28}, {28, 29}, {29, 29}, {30, 29}, {64, 29}};
    for (auto [saved, number] : cases) EXPECT_EQ(Modes::RunModeLevelManager::LevelNumberFor(saved), number) << saved;
}

TEST_F(RunnerSceneTest, TheSavedCounterStopsAtThirtyWhileTheTemplateStopsAtTwentyNine) {
    // Starting at 29, the win raises the counter to 30; starting at 30, it stays there. Both use
    // template 29, so the saved value can run one past the last template but no further.
    for (int saved : {29, 30}) {
        TearDown();
        SetUp();
        Start(Setup().Saved(saved).Play(Straight(12)));
        EXPECT_EQ(Level()->levelNumber, 29);
        Play();
        for (int i = 0; i < 900 && !Showing(eUIName::VictoryPopup); ++i) Frames(1);
        ASSERT_TRUE(Showing(eUIName::VictoryPopup));
        EXPECT_EQ(GameTool::GameData::Instance()->CurrentLevelRunMode(), 30) << "from " << saved;
    }
}

}  // namespace
