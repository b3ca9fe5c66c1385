/*
 * Follows scene loads through the curtain: a request fills a progress bar, waits, loads the scene
 * and lets the curtain play out, while a direct load goes ahead without it. The tests step time in
 * seconds, and the running sum of those steps places each check inside one phase, so changing a
 * duration in the loader moves what they see. Outcomes are read from the active scene, the
 * loader's busy flag, the curtain and the log.
 */
#include <gtest/gtest.h>

#include "Data/Profile/GameData.h"
#include "GameTool/Scenes/LoadSceneGame.h"
#include "Presentation/Rig/MixSkinManager.h"
#include "StartUpFlowFixture.h"
#include "engine/rig/SkeletonAnimation.h"
#include "engine/ui/UiBuilder.h"

using namespace GameTool;

// The loader and curtain on their own: started from a shell scene, which builds the persistent
// root without the splash routine.
class SceneLoadTest : public StartUpFlowFixture {
protected:
    void SetUp() override {
        StartUpFlowFixture::SetUp();
        ASSERT_TRUE(engine::SceneManager::LoadScene("TutorialScene"));
        // The scene gets two frames to start before the loader and the curtain are fetched.
        Frames(2);
        loader = SceneLoadManager::Instance();
        curtain = LoadingTransitionFX::Instance();
    }
    engine::Ref<SceneLoadManager> loader;
    engine::Ref<LoadingTransitionFX> curtain;
};

TEST_F(SceneLoadTest, APausedGameStillLoadsInRealTimeAndTheNewSceneStartsWithSavedCounters) {
    engine::Time::SetTimeScale(0);
    // Puts the displayed count out of step with the saved one, so that finding them equal later
    // shows the load reset it.
    GameData::Instance()->DiamondFake = 99;
    loader->LoadSceneRunMode();
    // Halfway through the 0.5 s fill; the wide bounds below allow for frame steps and easing.
    Seconds(0.25);
    EXPECT_TRUE(CurtainShowing());
    float fill = curtain->fillProgressImage->GetFillAmount();
    EXPECT_GT(fill, 0.05f);
    EXPECT_LT(fill, 0.95f);
    Seconds(0.6);  // filled at 0.5 s, then 0.5 s of real time before the load
    EXPECT_EQ(Active(), "TutorialScene");
    // The sum is now 1.25 s, past the load at 1.0 s; the check before it was made at 0.85 s.
    Seconds(0.4);
    EXPECT_EQ(Active(), "RunModeScene");
    EXPECT_EQ(GameData::Instance()->DiamondFake, GameData::Instance()->Diamond());
    EXPECT_FALSE(loader->isLoading);
    EXPECT_TRUE(CurtainShowing());  // 0.1 s more, then the out-animation
    Seconds(0.6);
    EXPECT_FALSE(CurtainShowing());
    EXPECT_EQ(curtain->animator->CurrentStateName(), "LoadingTransitionIdle");
}

TEST_F(SceneLoadTest, ARequestWhileFillingReplacesTheEarlierOneAndOneDuringTheLoadIsIgnored) {
    loader->LoadSceneWithName("RunModeScene");
    // Still inside the first fill, when a request can be replaced.
    Seconds(0.2);
    loader->LoadSceneWithName("WaitingRoom");
    // The second request starts its own fill, so 0.7 s later it lies between the end of that fill
    // at 0.5 s and the load at 1.0 s. That is the stretch in which a further request is refused.
    Seconds(0.7);  // past the second fill
    ASSERT_TRUE(loader->IsPastFill());
    loader->LoadSceneWithName("GameBattle");
    EXPECT_TRUE(log.Contains("GameBattle asked for while a load is under way; ignored"));
    Seconds(2);
    EXPECT_EQ(Active(), "WaitingRoom");
    // The active scene alone would not show a scene that was loaded and then replaced; the log
    // does.
    EXPECT_FALSE(log.Contains("Scene RunModeScene is loading..."));
    EXPECT_FALSE(log.Contains("Scene GameBattle is loading..."));
    EXPECT_FALSE(loader->isLoading);
    loader->LoadSceneBattle();  // the loader is free again
    Seconds(2);
    EXPECT_EQ(Active(), "GameBattle");
}

TEST_F(SceneLoadTest, WithoutACurtainNothingLoadsAndTheLoaderIsNotLeftBusy) {
    engine::Object::Destroy(curtain->GetTransform()->Parent()->GetGameObject());  // the curtain's canvas
    Frames(1);
    ASSERT_FALSE(LoadingTransitionFX::IsInstanceValid());
    loader->LoadSceneHome();
    EXPECT_TRUE(log.Contains("no loading curtain; HomeScene is not loaded"));
    EXPECT_FALSE(loader->isLoading);
    // Long enough for an ordinary request to have finished, so a load that was merely delayed
    // would be caught.
    Seconds(2);
    EXPECT_EQ(Active(), "TutorialScene");
}

TEST_F(SceneLoadTest, AnImmediateLoadTidiesUpLikeAnOrdinaryOne) {
    auto figure = engine::GameObject::Create("Figure")->AddComponent<engine::SkeletonAnimation>("Crew/Character");
    auto mix = MixSkinManager::Instance();
    // Leaves fade work waiting on a figure of the old scene. The assertion that something is
    // pending gives the later zero its meaning.
    mix->SetFadeOpacity(figure, 0, 0.1f);
    ASSERT_GT(mix->PendingCount(), 0);
    GameData::Instance()->CoinFake = 12345;
    ASSERT_TRUE(SceneLoadManager::LoadSceneImmediate("HomeScene"));
    EXPECT_EQ(Active(), "HomeScene");
    EXPECT_EQ(mix->PendingCount(), 0);
    EXPECT_EQ(GameData::Instance()->CoinFake, GameData::Instance()->Coin());
    EXPECT_FALSE(CurtainShowing());
}

TEST_F(SceneLoadTest, ADirectLoadWhileTheCurtainFillsWinsOverTheEarlierRequest) {
    loader->LoadSceneWithName("RunModeScene");
    Seconds(0.2);
    // The case holds only while the curtain is still filling, so the test stops here if the timing
    // has changed.
    ASSERT_FALSE(loader->IsPastFill());
    ASSERT_TRUE(SceneLoadManager::LoadSceneImmediate("WaitingRoom"));
    // The earlier request would have loaded about 1 s after it was made; if it had survived, it
    // would have replaced WaitingRoom by now.
    Seconds(3);
    EXPECT_EQ(Active(), "WaitingRoom");
    EXPECT_FALSE(log.Contains("Scene RunModeScene is loading..."));
    EXPECT_FALSE(loader->isLoading);
    EXPECT_FALSE(CurtainShowing());
    loader->LoadSceneBattle();  // the loader is free for the next request
    Seconds(2);
    EXPECT_EQ(Active(), "GameBattle");
}

TEST_F(SceneLoadTest, AnUnknownSceneLetsTheCurtainGoOutOverTheOldScene) {
    loader->LoadSceneWithName("NoSuchScene");
    // Covers the fill, the wait, the failed load and the curtain's way out.
    Seconds(2.5);
    EXPECT_EQ(Active(), "TutorialScene");
    EXPECT_FALSE(loader->isLoading);
    EXPECT_FALSE(CurtainShowing());
}

TEST_F(SceneLoadTest, TheDirectPlayButtonTidiesUpAndAsksForTheNightSceneAtOnce) {
    auto canvas = engine::ui::MakeCanvas("Canvas");
    auto button = engine::ui::MakeButton(canvas, "PlayNow", "Play", "ButtonGreen");
    button.Add<LoadSceneGame>();
    GameData::Instance()->CoinFake = 77;
    Frames(1);
    ASSERT_EQ(Click("PlayNow"), "");
    Frames(3);
    EXPECT_EQ(GameData::Instance()->CoinFake, GameData::Instance()->Coin());
    // The request is checked through the log and not through the active scene. After three frames
    // the curtain is still hidden, so the button did not take the route with the fill.
    EXPECT_TRUE(log.Contains("GamePlayMenu"));
    EXPECT_FALSE(CurtainShowing());
}
