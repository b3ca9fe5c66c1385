/*
 * Plays the three tutorial lessons step by step in the real scene, steering the player with axis
 * overrides and pressing buttons with pointer events. UntilStep runs frames until the manager
 * reaches a step and returns the seconds taken, so the tests check both the order of steps and
 * their timing. An opening table covers the tours, and one test for each lesson covers the rest.
 * Others cover completion, music, routing and unusual data. Tests that must change something
 * before the scene loads repeat the setup of Start by hand.
 */
#include <map>

#include "GameTool/Audio/AudioManager.h"
#include "GameTool/Scenes/SceneLoadManager.h"
#include "Home/ModeRouting.h"
#include "Tasks/Tap/ReplaceWaterJug.h"
#include "TutorialFixture.h"

using GameTool::eUIName;

namespace {
// When each step of a lesson's opening begins, in seconds from the scene's start.
struct Opening {
    int night;
    // The map is walked in rising step order, which the test needs: UntilStep returns at once for
    // a step already passed, so a later step taken first would spoil the sums.
    std::map<int, float> stepStarts;
    int joystickStep;  // the first step that shows the stick
};
const Opening kOpenings[] = {
    {0, {{2, 1}, {3, 4}, {4, 7}, {5, 12}, {6, 17}, {7, 19}, {8, 20}}, 8},
    {1, {{2, 1}, {3, 4}, {4, 9}, {5, 14}, {6, 16}, {7, 17}}, 7},
    {2, {{2, 3}, {3, 6}, {4, 11}, {5, 16}, {6, 18}, {7, 19}}, 7},
};
// Indexed by the night, so it covers just the nights 0 to 2 that have a lesson.
const char* kFirstBubble[] = {"TalkBaby1", "TalkMission1", "TalkBloodHunt1"};
}  // namespace

class TutorialOpeningTest : public TutorialFixture, public ::testing::WithParamInterface<Opening> {};

TEST_P(TutorialOpeningTest, StepsFollowInOrderOnTheirTimesWithTheStickHiddenUntilTheirStep) {
    const Opening& opening = GetParam();
    Start(opening.night);
    float at = 0;
    for (auto [step, start] : opening.stepStarts) {
        // Each call returns only the time since the previous step, and the sum is compared with
        // the start in the table. On night 0 the waits of 1, 3 and 3 s give 7 s for step 4. The
        // frame already run by Start fits within the tolerance of 0.05 s.
        at += UntilStep(step);
        EXPECT_NEAR(at, start, 0.05f) << "step " << step;
        EXPECT_EQ(Hud()->JoystickShown(), step >= opening.joystickStep) << "step " << step;
        // The comparison adds 1 on night 0, so the first bubble is looked for at step 4 there and
        // at step 3 on the other two nights.
        if (step == 3 + (opening.night == 0)) {
            EXPECT_EQ(Hud()->BubbleShown(), kFirstBubble[opening.night]);
            EXPECT_TRUE(Hud()->dorvoSkeleton->GetGameObject()->ActiveSelf());
        }
    }
    EXPECT_EQ(Hud()->BubbleShown(), "") << "the bubbles are gone by the tour";
    if (opening.night == 0) {
        // Every picture but the last is home already: its slot and its piece at the ring.
        EXPECT_EQ(Manager()->PiecesShown(), Modes::TutorialSceneManager::PictureCount() - 1);
        // A slot at 0.8 is collected and one at 0.35 is still missing. Only the last is open,
        // which leaves the player a single key to fetch.
        EXPECT_EQ(Hud()->listSlotItemIngame.front()->DumpEntry()["alpha"], 0.8);
        EXPECT_EQ(Hud()->listSlotItemIngame.back()->DumpEntry()["alpha"], 0.35);
    }
}

INSTANTIATE_TEST_SUITE_P(Lessons, TutorialOpeningTest, ::testing::ValuesIn(kOpenings));

TEST_F(TutorialFixture, KeyLessonTheMonsterKillsTheStandingPlayerWhoFetchesTheDroppedKeyAndFinishes) {
    Start(0);
    UntilStep(8);
    engine::Vector3 keyAt = Manager()->keyLevel->GetTransform()->Position();
    ASSERT_TRUE(WalkTo(keyAt));
    // A short limit is enough here because the pickup itself moves the lesson on. If it did not,
    // the checks below would fail after 2 s.
    UntilStep(9, 2);
    EXPECT_FALSE(Manager()->keyLevel->GetGameObject()->ActiveInHierarchy()) << "picked up";
    EXPECT_TRUE(Manager()->bossQuilloBird->GetGameObject()->ActiveSelf());
    EXPECT_FALSE(Hud()->JoystickShown());
    // Without the stick the keys steer nothing: the player stands still for the bird.
    engine::Vector3 stand = Player()->GetTransform()->Position();
    // The axis is pushed down on purpose while the stick is hidden. A y that hardly changes proves
    // that the input is ignored and not merely absent.
    engine::InputFeed::SetAxisOverride(0, -1);
    Seconds(0.3f);
    engine::InputFeed::ClearAxisOverride();
    EXPECT_NEAR(Player()->GetTransform()->Position().y, stand.y, 0.05f);
    // The 0.3 s spent on the steering check belong to the bird's approach too, so they are added
    // to the wait for step 10.
    float toDeath = 0.3f + UntilStep(10, 30);
    ASSERT_TRUE(Player()->isDead) << "the bird reaches the standing player";
    EXPECT_LT(toDeath, 20);
    // The key lies where the player fell, free again.
    auto key = Manager()->keyLevel;
    EXPECT_TRUE(key->GetGameObject()->ActiveInHierarchy());
    EXPECT_EQ(key->GetGameObject()->Tag(), "ItemPullDrag");
    // The waits of 2, 1 and 5 s follow one another, so the player is alive again 8 s after the
    // death.
    EXPECT_NEAR(UntilStep(11), 2, 0.05f);
    EXPECT_FALSE(Manager()->bossQuilloBird->GetGameObject()->ActiveSelf());
    EXPECT_NEAR(UntilStep(12), 1, 0.05f);
    EXPECT_EQ(Hud()->BubbleShown(), "TalkBaby3");
    EXPECT_NEAR(UntilStep(13), 5, 0.05f);
    EXPECT_FALSE(Player()->isDead);
    EXPECT_TRUE(Hud()->JoystickShown());
    // Fetch the key again and bring it home.
    Seconds(0.5f);
    // The key lies where the player fell, so the revived player may pick it up without moving.
    // Walking is needed only if it is still there after half a second.
    if (key->GetGameObject()->ActiveInHierarchy()) {
        ASSERT_TRUE(WalkTo(key->GetTransform()->Position(), 0.2f));
    }
    Seconds(0.2f);
    ASSERT_FALSE(key->GetGameObject()->ActiveInHierarchy()) << "the revived player picks the dropped key up again";
    // WalkTo also returns true when the step changes on the way, so arriving is not proof of
    // delivery. The checks after it are.
    ASSERT_TRUE(WalkTo(Manager()->targetKeyLevel->GetTransform()->Position(), 0.5f));
    Seconds(0.5f);
    ASSERT_TRUE(Manager()->Completed());
    EXPECT_TRUE(key->delivered);
    EXPECT_EQ(Hud()->listSlotItemIngame.back()->DumpEntry()["state"], "waiting") << "filled only by the tween's end";
}

TEST_F(TutorialFixture, CompletionPopsThePopupsShowsTheBannerAndLoadsTheNight3Point5SecondsLater) {
    Start(0);
    UntilStep(2);
    Frames(5);
    Manager()->CompleteTutorial();
    // The popup is opened after the completion has begun, so its disappearance within about a
    // second shows that the completion closes what is open at that later moment.
    ASSERT_TRUE(GameTool::CanvasManager::Instance()->Push(eUIName::ReplaceWaterJug) != nullptr);
    Seconds(1.05f);
    EXPECT_FALSE(GameTool::CanvasManager::Instance()->IsShowing(eUIName::ReplaceWaterJug));
    EXPECT_TRUE(Hud()->tutorialCompleteText->GetGameObject()->ActiveSelf());
    auto loader = GameTool::SceneLoadManager::Instance();
    // The waits of 1.05, 2.4 and 0.1 s are counted from the completion: 3.45 s is just short of
    // the 3.5 s and 3.55 s just past it.
    Seconds(2.4f);
    EXPECT_FALSE(loader->isLoading) << "3.45 s after the completion";
    Seconds(0.1f);
    EXPECT_TRUE(loader->isLoading) << "3.55 s after the completion";
    // Loading takes frames of its own, so the test waits for the scene to change, for 240 frames
    // at most.
    for (int frames = 0; Scene() == "TutorialScene" && frames < 240; ++frames) Frames(1);
    EXPECT_EQ(Scene(), "GamePlayMenu");
}

TEST_F(TutorialFixture, TaskLessonThroughTheSpotlitUseButtonAndTheWaterJug) {
    Start(1);
    UntilStep(7);
    // Reaching the station is what starts step 8. The wider distance of 0.4 lets the walk end
    // without standing on its exact centre.
    ASSERT_TRUE(WalkTo(Manager()->missionIngameControl->GetTransform()->Position(), 0.4f));
    UntilStep(8, 2);
    ASSERT_EQ(Step(), 8);
    EXPECT_FALSE(Hud()->JoystickShown());
    EXPECT_TRUE(Hud()->blockClickImage->GetGameObject()->ActiveSelf());
    EXPECT_TRUE(Hud()->handTouchMission->ActiveSelf());
    // The spotlit button takes the touch through the overlay.
    engine::Vector3 use = Hud()->missionButton->GetTransform()->Position();
    // Press and release are each followed by a frame, so that the input is handled as two separate
    // events. The button's position serves directly as the pointer's.
    engine::InputFeed::PointerDown({use.x, use.y});
    Frames(1);
    engine::InputFeed::PointerUp({use.x, use.y});
    Frames(1);
    ASSERT_TRUE(GameTool::CanvasManager::Instance()->IsShowing(eUIName::ReplaceWaterJug));
    EXPECT_FALSE(Hud()->blockClickImage->GetGameObject()->ActiveSelf()) << "the first click ends the spotlight";
    EXPECT_TRUE(Hud()->JoystickShown());
    Seconds(0.6f);
    auto jug = GameTool::CanvasManager::Instance()->FindEnabling(eUIName::ReplaceWaterJug).As<Tasks::ReplaceWaterJug>();
    ASSERT_TRUE(jug != nullptr);
    engine::Vector3 replace = jug->replaceBtn->GetTransform()->Position();
    engine::InputFeed::PointerDown({replace.x, replace.y});
    Frames(1);
    // No frame is run by hand after this release, because UntilStep runs the next ones and also
    // waits out the filling of the jug.
    engine::InputFeed::PointerUp({replace.x, replace.y});
    UntilStep(9, 8);
    ASSERT_EQ(Step(), 9) << "the task's completion starts the monster";
    EXPECT_EQ(Manager()->missionIngameControl->StateName(), "done");
    EXPECT_FALSE(Hud()->JoystickShown());
    EXPECT_FALSE(Hud()->IsMissionButtonActive());
    UntilStep(10, 30);
    ASSERT_TRUE(Player()->isDead) << "Sivvy reaches the player at the station";
    UntilStep(13, 10);
    EXPECT_FALSE(Player()->isDead);
    // The task was done before the monster came, so the lesson counts as completed with the revive
    // and no second trip is needed.
    EXPECT_TRUE(Manager()->Completed());
}

TEST_F(TutorialFixture, BloodLessonTakesTheBloodTwiceAndOneDeliveryFillsTheGauge) {
    Start(2);
    UntilStep(7);
    auto captain = Manager()->bossCaptainZelmo;
    ASSERT_TRUE(WalkTo(captain->GetTransform()->Position(), 0.5f));
    UntilStep(8, 2);
    ASSERT_EQ(Step(), 8);
    EXPECT_TRUE(Manager()->bossKrondoBront->GetGameObject()->ActiveSelf());
    UntilStep(9, 30);
    ASSERT_TRUE(Player()->isDead) << "KrondoBront reaches the player at the captain";
    UntilStep(12, 12);
    // The captain has to be active and carry its tag again, or the blood could not be taken a
    // second time.
    EXPECT_TRUE(captain->GetGameObject()->ActiveInHierarchy()) << "the captain stands again";
    EXPECT_EQ(captain->GetGameObject()->Tag(), "CaptainZelmo");
    Seconds(0.5f);
    ASSERT_TRUE(WalkTo(captain->GetTransform()->Position(), 0.5f));
    UntilStep(13, 3);
    ASSERT_EQ(Step(), 13) << "the blood was taken again";
    ASSERT_TRUE(WalkTo(Manager()->targetKeyLevel->GetTransform()->Position(), 0.5f));
    // One visit to the ring takes the counter to its full 6, so the player does not have to go
    // back to the captain.
    UntilStep(14, 2);
    EXPECT_TRUE(Manager()->Completed());
    EXPECT_EQ(Manager()->currentValueBlood, 6);
    // One more call at the total must change nothing. Without the limit the display would go past
    // 6/6.
    Manager()->CollectBlood();
    EXPECT_EQ(Manager()->currentValueBlood, 6) << "the counter stops at its total";
    // The text is read after a pause of 1.2 s, when the full count is shown struck through.
    Seconds(1.2f);
    EXPECT_EQ(Hud()->valueMachineDisplayText->GetText(), "<s>COLLECTED:\n6/6</s>");
}

TEST_F(TutorialFixture, TheDumpShowsTheLessonItsStepTheStickAndTheObjective) {
    Start(0);
    UntilStep(8);
    auto dump = Dump();
    EXPECT_EQ(dump["lesson"], "keys");
    EXPECT_EQ(dump["step"], 8);
    EXPECT_EQ(dump["joystick"], true);
    EXPECT_EQ(dump["objective"]["keyCarried"], false);
    EXPECT_EQ(dump["objective"]["completed"], false);
}

TEST_F(TutorialFixture, ANightWithoutALessonStartsNoneAndTheOperationsIgnoreBadInput) {
    // Night 3 is the first without a lesson. The scene still loads and its manager exists, but the
    // step stays at 0, which makes it a quiet place to call the operations directly.
    Start(3);
    Seconds(2);
    EXPECT_EQ(Step(), 0);
    EXPECT_EQ(Dump()["lesson"], "none");
    Manager()->activeMission = GameTool::MissionIngameName::None;
    Manager()->ShowMission();
    // Neither None nor a value outside the table may open a popup, so both are tried before the
    // single check.
    Manager()->activeMission = static_cast<GameTool::MissionIngameName>(40);
    Manager()->ShowMission();
    EXPECT_FALSE(GameTool::CanvasManager::Instance()->IsHavePopupShowing());
    Manager()->TouchMachine();
    Manager()->TouchMachine();
    // The third touch is one more than the machine needs; the counter stays at 2 and the text at
    // 2/2.
    Manager()->TouchMachine();
    EXPECT_EQ(Manager()->currentValueMachine, 2);
    EXPECT_EQ(Hud()->valueMachineDisplayText->GetText(), "COLLECTED:\n2/2");
}

TEST_F(TutorialFixture, TheMusicFadesBackInAfterAChallengeStepSilencedIt) {
    // Start is not used because the music has to be silenced before the scene loads, and Start
    // would load it at once.
    settings.AnalyticsFile(false);
    GameTool::RegisterGameScenes();
    GameTool::EnsurePersistentRoot();
    auto audio = GameTool::AudioManager::Instance();
    audio->Fade(0, 0);
    Frames(2);
    GameTool::GameData::Instance()->SetCurrentNight(1);
    ASSERT_TRUE(engine::SceneManager::LoadScene("TutorialScene"));
    Seconds(1.5f);
    ASSERT_TRUE(audio->musicSpeaker->IsPlaying());
    EXPECT_TRUE(audio->IsSameMusicClip(audio->GetAudioClip(GameTool::eMusicName::BgGameplayMode2)));
    // The mixer's volume and the gain that reaches the speaker are checked separately, since a
    // playing clip alone would not show that the fade to 0 was undone.
    EXPECT_GT(audio->mixerAudioManager->GetMusicVolumn(), 0.99f);
    EXPECT_GT(audio->musicSpeaker->EffectiveGain(), 0.5f);
}

TEST_F(TutorialFixture, TheFirstPlayOfTheFirstThreeNightsGoesToTheTutorialAndTheNextToTheNight) {
    using GameTool::ModeGameType;
    // The second argument is the number of earlier plays: 0 leads to the lesson and 1 to the night
    // itself. Night4 has no lesson, so even its first play goes straight to the night.
    for (ModeGameType mode : {ModeGameType::Night1, ModeGameType::Night2, ModeGameType::Night3}) {
        EXPECT_EQ(GameTool::ModeRouting::SceneFor(mode, 0), "TutorialScene");
        EXPECT_EQ(GameTool::ModeRouting::SceneFor(mode, 1), "GamePlayMenu");
    }
    EXPECT_EQ(GameTool::ModeRouting::SceneFor(ModeGameType::Night4, 0), "GamePlayMenu");
}

TEST_F(TutorialFixture, WithOnePictureNothingIsPreCollectedAndTheSingleKeyCompletes) {
    settings.AnalyticsFile(false);
    GameTool::RegisterGameScenes();
    GameTool::EnsurePersistentRoot();
    auto data = GameTool::GameData::Instance();
    // The list is cut before the scene loads, because the slots are built from it. With one
    // picture the first slot is also the last, so it must start as missing and not as collected.
    data->itemsIngameData.listItemIngame[0].items.resize(1);
    data->SetCurrentNight(0);
    ASSERT_TRUE(engine::SceneManager::LoadScene("TutorialScene"));
    UntilStep(4);
    ASSERT_EQ(Hud()->listSlotItemIngame.size(), 1u);
    EXPECT_EQ(Hud()->listSlotItemIngame[0]->DumpEntry()["alpha"], 0.35);
    EXPECT_EQ(Manager()->PiecesShown(), 0);
    // Collecting is triggered directly, without a walk to the ring. The single piece appears
    // within 0.2 s and completes the lesson, which also hides the stick.
    Hud()->EffectCollectItem(0);
    Seconds(0.2f);
    EXPECT_EQ(Manager()->PiecesShown(), 1);
    EXPECT_TRUE(Manager()->Completed());
    EXPECT_FALSE(Hud()->JoystickShown());
}
