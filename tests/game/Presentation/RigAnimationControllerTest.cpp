/*
 * Checks a per-figure controller that remembers the last animation name it was asked for and
 * ignores a repeated request for it. The fixture initialises the skeleton first and then hands it
 * to the controller, so requests take effect at once. The last test takes the opposite order and
 * sets a sorting order before there is a renderer.
 */
#include <gtest/gtest.h>

#include "Presentation/Rig/RigAnimationController.h"
#include "engine/core/GameObject.h"
#include "engine/rig/RigFixture.h"

using namespace engine;
using namespace GameTool;

namespace {
class RigAnimationControllerTest : public RigFixture {
protected:
    void SetUp() override {
        RigFixture::SetUp();
        auto go = GameObject::Create("Figure");
        skeleton = go->AddComponent<SkeletonAnimation>();
        skeleton->Instance().SetDataAsset(Figure());
        skeleton->Instance().Initialize(true);
        rig = go->AddComponent<RigAnimationController>();
        rig->ChangeRigSkeleton(skeleton);
    }
    TrackEntryPtr Current() const { return skeleton->GetState()->GetCurrent(0); }
    Ref<SkeletonAnimation> skeleton;
    Ref<RigAnimationController> rig;
};
}  // namespace

TEST_F(RigAnimationControllerTest, TheRememberedNameIsNotRestartedUntilReset) {
    int calls = 0;
    rig->SetAnimation("run", true, 1, [&] { ++calls; });
    auto first = Current();
    // The name alone decides: the different loop flag and the new callback are both dropped, and
    // the running entry stays.
    rig->SetAnimation("run", false, 1, [&] { ++calls; });
    EXPECT_EQ(Current(), first);
    Frames(31);
    EXPECT_EQ(calls, 1);  // one callback, not two
    // Forgets the name without stopping the track, so the next request for run starts a new entry.
    rig->ResetAnimationState();
    rig->SetAnimation("run", true, 1);
    EXPECT_NE(Current(), first);
    // Clears the track and the remembered name together; with the name kept, the following request
    // for run would be ignored and the figure would stand still.
    rig->ClearTrack();
    EXPECT_EQ(Current(), nullptr);
    EXPECT_EQ(rig->currentAnimationState(), "");
    rig->SetAnimation("run", true, 1);
    EXPECT_EQ(Current()->AnimationName(), "run");
}

TEST_F(RigAnimationControllerTest, AMissingNameIsRememberedWithoutChangingTheAnimation) {
    rig->SetAnimation("run", true, 1);
    auto running = Current();
    rig->SetAnimation("fly", true, 1);
    // The remembered name can thus differ from what is playing, so it is no proof of the current
    // animation.
    EXPECT_EQ(rig->currentAnimationState(), "fly");
    EXPECT_EQ(Current(), running);
    EXPECT_EQ(rig->GetTimeDurationAnimation("fly"), 0.f);
    EXPECT_EQ(rig->GetTimeDurationAnimation("hit"), 0.375f);
    rig->SetAnimation("hit", false, 1);
    EXPECT_EQ(Current()->AnimationName(), "hit");
}

TEST_F(RigAnimationControllerTest, LoopCountCallsBackFromTheCountOn) {
    int calls = 0;
    // With loops of 30 frames and a count of 2, the first call comes after frame 60 and another
    // after frame 90.
    rig->SetAnimationWithLoopCount("run", 2, 1, [&] { ++calls; });
    Frames(31);
    EXPECT_EQ(calls, 0);
    Frames(30);
    EXPECT_EQ(calls, 1);
    Frames(30);
    EXPECT_EQ(calls, 2);
}

TEST_F(RigAnimationControllerTest, OnlyTheLastSortingOrderAskedForBeforeTheRendererExistsIsApplied) {
    auto go = GameObject::Create("Late");
    auto late = go->AddComponent<RigAnimationController>();
    late->SetOrderLayer(5);
    late->SetOrderLayer(7);
    Frames(2);
    auto renderer = go->AddComponent<SkeletonAnimation>();
    // The renderer is handed over two frames after the requests, so the order has to wait, and 7
    // must have replaced 5.
    late->rigSkeleton = renderer;
    Frames(2);
    EXPECT_EQ(renderer->SortingOrder(), 7);
}
