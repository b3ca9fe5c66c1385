/*
 * Checks static helpers that mix skins, play, queue and clear animations on a skeleton passed in
 * by the caller. The same helpers serve world skeletons and canvas skeletons, and Make builds
 * either kind from one template. The two kinds differ when tracks are cleared, which is the case
 * to watch when changing shared code.
 */
#include <gtest/gtest.h>

#include "Presentation/Rig/RigController.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/rig/RigFixture.h"
#include "engine/ui/UiBuilder.h"

using namespace engine;
using namespace GameTool;

class RigControllerTest : public RigFixture {
protected:
    // With a parent the figure becomes a UI object under it, as the canvas graphic needs; without
    // one it is a plain world object. The skeleton is initialised here, so tests may use it at
    // once.
    template <class T>
    Ref<T> Make(Transform* parent = nullptr) {
        auto go = parent ? GameObject::CreateUI("Figure", parent) : GameObject::Create("Figure");
        auto skeleton = go->template AddComponent<T>();
        skeleton->Instance().SetDataAsset(Figure());
        skeleton->Instance().Initialize(true);
        return skeleton;
    }
};

TEST_F(RigControllerTest, MixSkinAlwaysBuildsAFreshSkinNamedMixAndAMissingPartKeepsTheOldOne) {
    auto figure = Make<SkeletonAnimation>();
    RigController::MixSkin(*figure, {"Char/B1", "Bird/I3"});
    auto first = figure->GetSkeleton()->GetSkin();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->Name(), "mix");
    RigController::MixSkin(*figure, {"Char/B1", "Bird/I3"});
    // Both skins carry the name "mix", so only the object's identity shows that a new one was
    // built.
    EXPECT_NE(figure->GetSkeleton()->GetSkin(), first);
    auto second = figure->GetSkeleton()->GetSkin();
    LogCapture log;
    // One valid part does not help: a single missing part abandons the mix and keeps the previous
    // skin.
    RigController::MixSkin(*figure, {"Char/B1", "Char/B99"});
    EXPECT_EQ(figure->GetSkeleton()->GetSkin(), second);
    EXPECT_TRUE(log.Contains("no skin Char/B99"));
}

TEST_F(RigControllerTest, ClearingAllTracksResetsTheWorldPoseButLeavesTheUiPose) {
    auto world = Make<SkeletonAnimation>();
    auto canvas = ui::MakeCanvas("Canvas");
    auto graphic = Make<SkeletonGraphic>(canvas);
    for (SkeletonInstance* s : {&world->Instance(), &graphic->Instance()}) {
        RigController::Play(*s, 0, "run", true, 1, nullptr);
        EXPECT_TRUE(RigController::IsCurrentAnimation(*s, "run"));
    }
    Frames(15);  // a quarter second: the leg is at its widest
    RigController::ClearAllTrack(*world);
    RigController::ClearAllTrack(*graphic);
    // Another frame lets any later pose update happen, so the check covers the pose that remains
    // and not just the moment of clearing.
    Frames(1);
    // The world leg is back at 0 degrees, while the canvas leg stays at the 30 it had when its
    // track was cleared.
    EXPECT_FLOAT_EQ(world->GetSkeleton()->Bones()[1].rotation, 0);
    EXPECT_NEAR(graphic->GetSkeleton()->Bones()[1].rotation, 30, 0.5f);
    EXPECT_FALSE(RigController::IsCurrentAnimation(world->Instance(), "run"));
}

TEST_F(RigControllerTest, QueuedAnimationsFollowAfterTheirDelayAndDurationsAreZeroForMissingNames) {
    auto figure = Make<SkeletonAnimation>();
    int completions = 0;
    RigController::PlayAnim(*figure, 0, "hit", false, 1);
    // The switch is due at 0.375 + 0.125 = 0.5 s, between the checks at frame 29 (0.483 s) and
    // frame 31 (0.517 s).
    RigController::AddAnimation(*figure, "run", true, 0, 1, [&] { ++completions; }, 0.125f);
    Frames(29);  // 0.483 s: hit (0.375 s) and the delay (0.125 s) not yet over
    EXPECT_TRUE(RigController::IsCurrentAnimation(figure->Instance(), "hit"));
    Frames(2);
    EXPECT_TRUE(RigController::IsCurrentAnimation(figure->Instance(), "run"));
    // Now at frame 62, or 1.033 s: run began at 0.5 s and finished its first loop of 0.5 s at 1.0
    // s, hence one completion.
    Frames(31);
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(RigController::GetDurationOfAnimation(figure->Instance(), "run"), 0.5f);
    EXPECT_EQ(RigController::GetDurationOfAnimation(figure->Instance(), "swim"), 0.f);
}
