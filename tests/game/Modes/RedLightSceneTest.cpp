/*
 * Plays the red-light race in its real scene and checks the doll's cycle, deaths and revives,
 * winning, input, naming and the way in and out. Most tests call Start, press once to set the race
 * going, and then wait for a doll state instead of counting frames. A few set the clock or the
 * player's position directly to reach a late moment of the race quickly. Times follow from one
 * cycle: half a second of waiting, a song of 4 s, a turn, the watch and the turn back.
 */
#include <gtest/gtest.h>

#include <set>

#include "GameTool/Events/EventDispatcher.h"
#include "GameTool/Events/EventDispatcherExtension.h"
#include "RedLightFixture.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/input/InputFeed.h"
#include "Home/ModeRouting.h"
#include "Night/Popups/LosePopup.h"

using GameTool::eUIName;
using Modes::BossSlowMurkaState;
using Modes::CharacterState;

namespace {

class RedLightSceneTest : public RedLightFixture {};

TEST_F(RedLightSceneTest, TheDollLooksAwayForTheSongWhileTheGaugeFillsThenLooksAndTurnsBack) {
    Start(Setup());
    EXPECT_EQ(Doll()->currentState, BossSlowMurkaState::None);
    EXPECT_EQ(Hud()->CountdownText(), "01:00") << "level 1 plays 60 s";
    Press();
    // Letting go at once leaves the race running with the player standing still, so the doll has
    // no reason to attack the player during the watch.
    Release();
    EXPECT_EQ(Doll()->currentState, BossSlowMurkaState::Idle);
    EXPECT_EQ(Hud()->holdToMoveText->GetText(), "");
    Seconds(0.4f);
    EXPECT_FLOAT_EQ(Hud()->DangerFill(), 0) << "empty for the half second before the song";
    // With the 0.4 s above this is 2.5 s in: half a second of waiting and 2 of the song's 4 s,
    // hence a gauge at 0.5.
    Seconds(0.1f + 2);
    ASSERT_NE(Level()->currentAudio, nullptr);
    EXPECT_EQ(Level()->currentAudio, Level()->SongClip("Rgl/Song_Slow")) << "the first row's song for the first 20 s";
    EXPECT_FLOAT_EQ(Doll()->timeToRotate, 4);
    EXPECT_NEAR(Hud()->DangerFill(), 0.5f, 0.02f);
    EXPECT_FALSE(Level()->isPatroling());
    // 2 s of the song are left, so 2.1 s is a tight limit that also catches a late turn.
    ASSERT_TRUE(Until(BossSlowMurkaState::Turn, 2.1f));
    EXPECT_NEAR(Hud()->DangerFill(), 1, 0.01f) << "full when the doll turns";
    ASSERT_TRUE(Until(BossSlowMurkaState::Patrol, 1));
    EXPECT_TRUE(Level()->isPatroling());
    auto dump = Dump();
    EXPECT_EQ(dump["doll"], "Patrol");
    EXPECT_EQ(dump["walkers"].size(), 8u);
    // Entry 4 is the player among the eight walkers; toFinish is the distance still to run.
    EXPECT_FLOAT_EQ(dump["walkers"][4]["toFinish"].get<float>(), Level()->Rules().finishX - Player()->GetTransform()->Position().x);
    EXPECT_TRUE(dump["walkers"][4]["alive"].get<bool>());
    ASSERT_TRUE(Until(BossSlowMurkaState::TurnBack, 8));
    EXPECT_FALSE(Level()->isPatroling());
    ASSERT_TRUE(Until(BossSlowMurkaState::Idle, 1));
    EXPECT_TRUE(Doll()->IsRoutineRunning("DelayTimeToTurn"));
    EXPECT_FLOAT_EQ(Hud()->DangerFill(), 0) << "the next song's wait empties the gauge";
}

TEST_F(RedLightSceneTest, MovingWhileTheDollLooksKillsAndStandingStillSurvives) {
    // Both rounds start a fresh race and differ solely in whether the press is let go before the
    // doll turns.
    for (bool holding : {true, false}) {
        SCOPED_TRACE(holding ? "holding" : "released in time");
        Start(Setup());
        Press();
        Seconds(3);
        if (!holding) Release();
        // Taken right after the release, so the standing player must still be exactly here once
        // the watch is over.
        float x = Player()->GetTransform()->Position().x;
        // 3 s at 0.36 units a second are 1.08, less 0.05 of slack.
        EXPECT_GT(x, 3 * 0.36f - 0.05f);
        ASSERT_TRUE(Until(BossSlowMurkaState::Patrol, 3));
        Frames(2);
        // Being caught comes first and death later in the watch, which is why the Dead state is
        // checked only after the turn back.
        EXPECT_EQ(Player()->isWaitingDead, holding);
        ASSERT_TRUE(Until(BossSlowMurkaState::TurnBack, 8));
        if (holding) {
            EXPECT_EQ(Player()->currentState, CharacterState::Dead);
            // The unfinished walkers left must be all walkers less the dead bots and the player.
            // With 2 bots dead out of 8 that is 5 + 1 = 6.
            EXPECT_EQ(Level()->listCharacterNotVictoryAlive.size() + 1, Level()->Walkers().size() -
                      std::count_if(Level()->Walkers().begin(), Level()->Walkers().end(), [](auto& w) { return w->isBot && w->currentState == CharacterState::Dead; }));
            Frames(2);
            EXPECT_TRUE(Showing(eUIName::RevivePopup)) << "more than 10 s left: the revive offer";
        } else {
            EXPECT_EQ(Player()->currentState, CharacterState::Pose);
            EXPECT_FLOAT_EQ(Player()->GetTransform()->Position().x, x);
        }
    }
}

TEST_F(RedLightSceneTest, PressingWhileTheDollLooksRunsIntoTheAttack) {
    Start(Setup());
    Press();
    Release();
    // Half a second, a 4 s song and the turn come to a little over 5 s, so 6 is enough.
    ASSERT_TRUE(Until(BossSlowMurkaState::Patrol, 6));
    Press();
    Frames(2);
    EXPECT_TRUE(Player()->isWaitingDead);
    EXPECT_EQ(Player()->currentState, CharacterState::Scare);
    Release();
    EXPECT_EQ(Player()->currentState, CharacterState::Scare) << "a caught walker cannot stop";
    // Where the victim stands, kept to compare with the beam's end.
    engine::Vector3 at = Player()->GetTransform()->Position();
    for (int i = 0; i < 120 && Player()->currentState != CharacterState::Dead; ++i) Frames(1);
    ASSERT_EQ(Player()->currentState, CharacterState::Dead);
    Frames(1);
    bool aimed = false;
    // One beam out of the list is enough. It must be shining and end half a unit above the
    // victim's position, within a thousandth on both axes.
    for (const auto& beam : Doll()->beams->listLaserControl)
        aimed |= beam->IsShining() && std::abs(beam->line->GetPosition(1).x - at.x) < 1e-3f &&
                 std::abs(beam->line->GetPosition(1).y - (at.y + 0.5f)) < 1e-3f;
    EXPECT_TRUE(aimed) << "a tongue beam reaches the victim";
    Seconds(0.5f);
    EXPECT_EQ(Doll()->beams->Firing(), 0) << "the beams go off with the attack's end";
}

TEST_F(RedLightSceneTest, TheSongOfANormalLevelFollowsItsRowsAndARandomLevelDrawsFromTheList) {
    Start(Setup());
    GameTool::LevelRedGreenLightInfo level;
    level.timeMaxPlay = 60;
    // A row's number is the last second it covers: 10 s played still gives the slow song and 11 s
    // the medium one. The 999 lies beyond the 60 s of play, so the last row takes the rest.
    level.listConfigTimeAttackNormal = {{10, "Rgl/Song_Slow"}, {20, "Rgl/Song_Medium"}, {999, "Rgl/Song_Fast"}};
    Level()->levelInfo = level;
    // Time played is this maximum less the current countdown, so both must be set for a case to
    // mean what it says.
    Level()->maxTimeCountdown = 60;
    struct Case {
        int elapsed;
        const char* song;
    };
    for (Case c : {Case{0, "Rgl/Song_Slow"}, Case{10, "Rgl/Song_Slow"}, Case{11, "Rgl/Song_Medium"},
                   Case{20, "Rgl/Song_Medium"}, Case{21, "Rgl/Song_Fast"}, Case{59, "Rgl/Song_Fast"}}) {
        Level()->currentTimeCountdown = 60 - c.elapsed;
        EXPECT_EQ(Level()->GetCurrentAudioClipToPatrol(), Level()->SongClip(c.song)) << c.elapsed << " s played";
    }
    Level()->levelInfo.levelType = GameTool::LevelTypeRedGreenLight::Random;
    std::set<engine::AudioClip*> drawn;
    for (int i = 0; i < 40; ++i) drawn.insert(Level()->GetCurrentAudioClipToPatrol().get());
    // The set drops repeats, so equal sizes mean that 40 draws brought up as many different clips
    // as the list has entries.
    EXPECT_EQ(drawn.size(), Level()->levelRglData.listSoundOfTurnRandom.size());
    EXPECT_FALSE(drawn.contains(nullptr));
}

// The booster's seconds come from the remote record, read once per run of the engine.
class RedLightMoreTimeTest : public RedLightFixture {
protected:
    // Runs one race with the given remote seconds and compares the clock after the first press.
    // The popup stays up, as the booster is added before the start.
    void ShowsAtStart(int remote, const char* shown) {
        Start(Setup().MoreTime(remote).KeepBoosterPopup());
        EXPECT_TRUE(Showing(eUIName::ShopBoosterRglModePopup)) << "from the second play on";
        // Both values become 30, so no time counts as played. The booster must raise them
        // together, or the song rows would be read from the wrong second.
        Level()->maxTimeCountdown = Level()->currentTimeCountdown = 30;
        Night::PlayModeView::Current()->checkSkillAdded(GameTool::SkillNameType::MoreTime);
        Press();
        EXPECT_EQ(Hud()->CountdownText(), shown);
        EXPECT_EQ(Level()->maxTimeCountdown - Level()->currentTimeCountdown, 0) << "the song rows see no time played";
        // The booster is listed as added even when its seconds come to nothing.
        EXPECT_EQ(Manager()->listSkillAdded.size(), 1u);
    }
};

TEST_F(RedLightMoreTimeTest, AddsTheRemoteSecondsBeforeTheStart) { ShowsAtStart(20, "00:50"); }

// Taken as it stands, -5 would show 00:25; the clock must stay at 30.
TEST_F(RedLightMoreTimeTest, ANegativeRemoteValueAddsNothing) { ShowsAtStart(-5, "00:30"); }

TEST_F(RedLightSceneTest, ABoostedPlayerRunsHalfAgainAsFastAndKeepsItThroughARevive) {
    Start(Setup());
    Night::PlayModeView::Current()->checkSkillAdded(GameTool::SkillNameType::BoostSpeed);
    EXPECT_TRUE(Player()->isSpeedBoost);
    EXPECT_TRUE(Player()->ghostTrail->GhostTrail());
    Press();
    // 0.36 times 1.5.
    EXPECT_FLOAT_EQ(Player()->CurrentVelocity().x, 0.54f);
    // Goes to the level directly, without a death before it: the reset to Idle must not put the
    // speed back to its plain value.
    Level()->Revive();
    EXPECT_EQ(Player()->currentState, CharacterState::Idle);
    EXPECT_FLOAT_EQ(Player()->characterMovement->currentMoveSpeed, 0.54f);
}

TEST_F(RedLightSceneTest, AReviveGivesTimeOnlyWhenLittleIsLeft) {
    struct Case {
        int left;
        int after;
    };
    // The limit lies between 5 and 6 s. Revived with 5 s left the clock is set to 15, and from 6 s
    // up it is left alone.
    for (Case c : {Case{5, 15}, Case{6, 6}, Case{20, 20}}) {
        SCOPED_TRACE(c.left);
        Start(Setup());
        Press();
        Level()->currentTimeCountdown = c.left;
        Night::PlayModeView::Current()->revive();
        EXPECT_EQ(Level()->currentTimeCountdown, c.after);
        EXPECT_EQ(Manager()->gameplayStatus, Modes::GameManager::GamePlayState::playing);
    }
}

TEST_F(RedLightSceneTest, AtTimeUpTheDollKillsEveryoneUnfinishedTwoAtATimeAndAReviveStartsItOver) {
    Start(Setup());
    auto walkers = Level()->Walkers();
    // The player is at index 4, so the first three are bots. Of 8 walkers 5 are left for the doll.
    for (int i = 0; i < 3; ++i) Level()->RemoveCharacterIfVictory(walkers[i]);  // three bots finished
    Press();
    Release();
    Level()->currentTimeCountdown = 1;
    // Three frames past the second, so the countdown has surely reached zero.
    Seconds(1.05f);
    EXPECT_EQ(Hud()->CountdownText(), "TIME UP");
    EXPECT_TRUE(Level()->isTimeUp());
    EXPECT_EQ(Doll()->currentState, BossSlowMurkaState::Patrol) << "no song, no turn";
    // Starts with the count at time up and gets a new entry whenever the count changes, so the
    // steps show how many fell together.
    std::vector<size_t> left{Level()->listCharacterNotVictoryAlive.size()};
    // (The song the doll had started before the time ran out still ends in a turn, after which it
    // patrols again.)
    for (int i = 0; i < 480 && !Level()->listCharacterNotVictoryAlive.empty(); ++i) {
        Frames(1);
        if (Level()->listCharacterNotVictoryAlive.size() != left.back()) left.push_back(Level()->listCharacterNotVictoryAlive.size());
    }
    EXPECT_EQ(left, (std::vector<size_t>{5, 3, 1, 0})) << "attacks of 2, 2 and 1";
    EXPECT_EQ(Player()->currentState, CharacterState::Dead);
    // Two lists are at work: one loses walkers that finish or die, the other only those that die.
    EXPECT_EQ(Level()->listAllCharacterAlive.size(), 3u) << "the finished walkers are still alive";
    EXPECT_EQ(Hud()->characterAliveText->GetText(), "ALIVE: 3");
    Seconds(2.5f);
    EXPECT_EQ(Doll()->currentState, BossSlowMurkaState::Idle);
    EXPECT_TRUE(Doll()->IsResting()) << "nobody left to watch";

    Night::PlayModeView::Current()->revive();
    // The same 15 s that a revive with 5 s left gives, so the clock is set to 15 and not raised by
    // 10.
    EXPECT_EQ(Level()->currentTimeCountdown, 15);
    EXPECT_FALSE(Level()->isTimeUp());
    EXPECT_EQ(Player()->currentState, CharacterState::Idle);
    // The three finished walkers and the revived player.
    EXPECT_EQ(Hud()->characterAliveText->GetText(), "ALIVE: 4");
    EXPECT_EQ(Doll()->currentState, BossSlowMurkaState::Idle);
    EXPECT_TRUE(Doll()->IsRoutineRunning("DelayTimeToTurn")) << "the doll watches the revived player";
    Seconds(1);
    EXPECT_EQ(Hud()->CountdownText(), "00:14");
}

TEST_F(RedLightSceneTest, AReviveWakesADollThatHadNobodyLeftToWatch) {
    Start(Setup());
    // With the bots gone the held press makes the player the one victim, and after that death
    // nobody is left to watch.
    BotsFinish();
    Press();
    ASSERT_TRUE(Until(BossSlowMurkaState::TurnBack, 8));
    EXPECT_EQ(Player()->currentState, CharacterState::Dead);
    ASSERT_TRUE(Until(BossSlowMurkaState::Idle, 1));
    Frames(1);
    // A resting doll starts no song by itself; it takes the revive to set its routine going again.
    EXPECT_TRUE(Doll()->IsResting());
    Night::PlayModeView::Current()->revive();
    EXPECT_TRUE(Doll()->IsRoutineRunning("DelayTimeToTurn"));
    // The wait and the song take 4.5 s, within the 6 allowed.
    ASSERT_TRUE(Until(BossSlowMurkaState::Turn, 6)) << "the doll looks away and turns again";
}

TEST_F(RedLightSceneTest, AWinAdvancesTheLevelOutsideAChallengeAndNotInsideOne) {
    for (bool challenge : {false, true}) {
        SCOPED_TRACE(challenge ? "in a challenge" : "on its own");
        // Set before the scene loads, so the whole race runs under it.
        Night::GameController::isPlayChallenge = challenge;
        Start(Setup());
        int savedLevel = GameTool::GameData::Instance()->CurrentLevel();
        auto* t = Player()->GetTransform();
        // 0.1 short of the line: half a second at 0.36 covers 0.18, enough to cross it.
        t->SetPosition({Level()->Rules().finishX - 0.1f, t->Position().y, 0});
        Press();
        Seconds(0.5f);
        EXPECT_TRUE(Player()->isVictory);
        EXPECT_EQ(Manager()->gameplayStatus, Modes::GameManager::GamePlayState::win);
        // A release normally puts the walker into Pose; after the finish it must not.
        Release();
        EXPECT_NE(Player()->currentState, CharacterState::Pose) << "a finished walker keeps dancing";
        Seconds(3);
        EXPECT_EQ(Showing(eUIName::VictoryPopup), !challenge);
        EXPECT_EQ(Showing(eUIName::VictoryChallengePopup), challenge) << "a chain's step shows its progress";
        // Start has set the wins to 0, so this is what the one race added. A win inside a
        // challenge leaves the count, which chooses the next level, alone.
        EXPECT_EQ(Record()->victoryCount, challenge ? 0 : 1);
        // The general level counter is separate and goes up in both rounds. It is compared with
        // the value read in this round, since the first win is already saved when the second
        // starts.
        EXPECT_EQ(GameTool::GameData::Instance()->CurrentLevel(), savedLevel + 1);
    }
}

TEST_F(RedLightSceneTest, ASecondWinPlaysTheSecondLevelAndTheLastRepeats) {
    struct Case {
        int wins;
        const char* level;
    };
    // Wins plus one gives the level until the last: 9 wins stay on Level 5.
    for (Case c : {Case{0, "Level 1"}, Case{1, "Level 2"}, Case{9, "Level 5"}}) {
        Start(Setup().Wins(c.wins));
        EXPECT_EQ(Level()->levelInfo.levelName, c.level);
    }
}

TEST_F(RedLightSceneTest, ALiftAnywhereAfterAPressOnThePadStopsTheRun) {
    Start(Setup());
    Seconds(0.5f);
    // Goes in as raw input, so the pad's own press handling is under test, which Press would skip.
    engine::InputFeed::PointerDown({540, 260});
    Frames(2);
    EXPECT_EQ(Player()->currentState, CharacterState::Move);
    // Slides far up the screen while still down. The lift then happens away from the pad, and the
    // run must end all the same.
    engine::InputFeed::PointerMove({540, 1500});
    Frames(1);
    engine::InputFeed::PointerUp({540, 1500});
    Frames(1);
    EXPECT_EQ(Player()->currentState, CharacterState::Pose);
    engine::InputFeed::KeyDown(engine::KeyCode::Space);
    Frames(2);
    EXPECT_EQ(Player()->currentState, CharacterState::Move) << "Space held runs too";
    engine::InputFeed::KeyUp(engine::KeyCode::Space);
    Frames(2);
    EXPECT_EQ(Player()->currentState, CharacterState::Pose);
}

TEST_F(RedLightSceneTest, EveryWalkerGetsANameOfItsOwnEvenWhenTheListRunsDry) {
    // Four entries give two usable names, as the second Ann is a repeat and the last is empty. The
    // other six of the eight walkers need generated ones.
    Start(Setup().Names({"Ann", "Bob", "Ann", ""}));
    std::set<std::string> names(Level()->listNamePlayer.begin(), Level()->listNamePlayer.end());
    EXPECT_EQ(names.size(), Level()->Walkers().size());
    EXPECT_TRUE(names.contains("Ann") && names.contains("Bob"));
    int generated = 0;
    // The prefix is 8 characters long, so a length of 12 leaves 4 after it.
    for (const auto& name : names) generated += name.starts_with("Player #") && name.size() == 12;
    EXPECT_EQ(generated, 6);
    // The player's label shows the profile's name, not one from the list.
    EXPECT_EQ(Player()->canvasControl->characterNameText->Text(), GameTool::GameData::Instance()->PlayerName());
}

TEST_F(RedLightSceneTest, ABrokenSavedWinCountSendsThePlayerHome) {
    // Has to exist before Start, because the message is logged while the scene comes up.
    engine::LogCapture log;
    Start(Setup().Wins(-1));
    // The level controller is still there, so Start's own check passes and the broken state can be
    // read before the move home.
    EXPECT_TRUE(Level()->IsBroken());
    EXPECT_TRUE(log.Contains("the saved win count is -1"));
    Seconds(3);
    EXPECT_EQ(engine::SceneManager::GetActiveScene()->Name(), "HomeScene");
}

TEST_F(RedLightSceneTest, TheWalkersAndTheManagerTakeOnlyTheirOwnListenersWithThem) {
    using GameTool::EventDispatcher;
    using GameTool::EventID;
    Start(Setup());
    // The counts with one race loaded are the measure for the reload. A listener left behind would
    // make them higher, and clearing other objects' listeners would make them lower.
    size_t info = EventDispatcher::ListenerCount(EventID::UpdatePlayerInfo);
    size_t victory = EventDispatcher::ListenerCount(EventID::Victory);
    // Without this, two counts of zero would pass as equal.
    EXPECT_GE(info, 1u);
    ASSERT_TRUE(engine::SceneManager::LoadScene("RedGreenLightModeScene"));
    Frames(2);
    EXPECT_EQ(EventDispatcher::ListenerCount(EventID::UpdatePlayerInfo), info) << "the old player's listener went with it";
    EXPECT_EQ(EventDispatcher::ListenerCount(EventID::Victory), victory);
    GameTool::GameData::Instance()->SetPlayerName("Zed");
    // Equal counts do not tell whose listener is left; the new player's label changing to Zed
    // does.
    GameTool::PostEvent(Player().Get(), EventID::UpdatePlayerInfo);
    EXPECT_EQ(Player()->canvasControl->characterNameText->Text(), "Zed");
}

}  // namespace

namespace {

TEST_F(RedLightSceneTest, TheDefeatShowsTheDollsFearAndAVictoryShownInAChallengeCountsNothing) {
    Start(Setup());
    Press();
    // Called directly, so the defeat does not depend on the doll catching anyone; the popup
    // follows within the 3.2 s.
    Manager()->Lose();
    Seconds(3.2f);
    ASSERT_TRUE(Showing(eUIName::LosePopup));
    auto screen = GameTool::CanvasManager::Instance()->FindEnabling(eUIName::LosePopup);
    // The screen comes back as a general type, and the fear kind is a field of the lose popup.
    auto* lose = dynamic_cast<Night::LosePopup*>(screen.Get());
    ASSERT_NE(lose, nullptr);
    EXPECT_EQ(lose->fearKind, GameTool::BossType::SlowMurka);

    Night::GameController::isPlayChallenge = true;
    // Pushed by hand, since a win in a challenge shows the other popup. Even when this one
    // appears, the flag must keep it from adding a win.
    GameTool::CanvasManager::Instance()->Push(eUIName::VictoryPopup);
    Frames(2);
    EXPECT_EQ(Record()->victoryCount, 0) << "a chain's win leaves the level where it is";
}

TEST_F(RedLightSceneTest, TheModeCardsRouteLandsOnTheRace) {
    Start(Setup());
    // Leaves the race first, so that the wait below can only be met by a level controller the
    // route has loaded.
    ASSERT_TRUE(engine::SceneManager::LoadScene("HomeScene"));
    Frames(2);
    EXPECT_FALSE(GameTool::ModeRouting::IsShellScene("RedGreenLightModeScene"));
    auto record = GameTool::GameData::Instance()->GetLevelPlayInfoData(kNight);
    GameTool::ModeRouting::Start(GameTool::ModeGameType::Night6, *record, false);
    // Up to 10 s, as the route takes its time to reach the scene; the ASSERT after it stops the
    // test if it never arrives.
    for (int i = 0; i < 600 && !Modes::RglLevelController::IsInstanceValid(); ++i) Frames(1);
    ASSERT_TRUE(Modes::RglLevelController::IsInstanceValid());
    EXPECT_EQ(engine::SceneManager::GetActiveScene()->Name(), "RedGreenLightModeScene");
    // Starting Night6 must leave the saved night at 5, the one this fixture prepares.
    EXPECT_EQ(GameTool::GameData::Instance()->CurrentNight(), kNight);
}

}  // namespace
