/*
 * Checks how a figure is put together: a skin mixed from parts, a component that starts late, and
 * a mirrored skeleton. Skin and pose go into a Skeleton, and SkeletonDrawer::Collect turns that
 * into an ordered list of draws the tests can inspect. Only the component test runs engine frames;
 * the others work on the data directly.
 */
#include <gtest/gtest.h>

#include "RigFixture.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/rig/SkeletonAnimation.h"
#include "engine/rig/SkeletonDrawer.h"
#include "engine/rig/SkinMixer.h"

using namespace engine;

class SkeletonComponentTest : public RigFixture {};

TEST_F(SkeletonComponentTest, AMixedSkinTakesPartsInOrderWithALaterPartOverridingASlot) {
    auto data = Figure();
    std::vector<std::string> missing;
    LogCapture log;
    // Char/B1 fills body and item, then Bird/I3 fills item again. The unknown part is reported
    // both in missing and in the log, and does not stop the mix.
    auto skin = SkinMixer::Mix(*data, "Char/B1", {"Char/B1", "Bird/I3", "Tube/tube"}, &missing);
    EXPECT_EQ(skin->Name(), "Char/B1");
    EXPECT_EQ(skin->Find(data->FindSlot("body"))->sprite, "Circle");
    EXPECT_EQ(skin->Find(data->FindSlot("item"))->sprite, "Triangle");  // the carried part wins
    EXPECT_EQ(missing, std::vector<std::string>{"Tube/tube"});
    EXPECT_TRUE(log.Contains("has no skin Tube/tube; part skipped"));

    Skeleton skeleton(data);
    skeleton.SetSkin(skin);
    std::vector<std::string> drawn;
    for (const SlotDraw& d : SkeletonDrawer::Collect(skeleton)) drawn.push_back(d.attachment->sprite);
    // The leg comes from the default skin, which fills the slots the worn skin leaves empty.
    EXPECT_EQ(drawn, (std::vector<std::string>{"Circle", "Square", "Triangle"}));
}

TEST_F(SkeletonComponentTest, AComponentInitialisesAFewFramesAfterItIsMadeAndThenAnimates) {
    auto go = GameObject::Create("Figure");
    auto skeleton = go->AddComponent<SkeletonAnimation>();
    skeleton->Instance().SetDataAsset(Figure());
    skeleton->Instance().SetInitDelayFrames(3);
    Frames(2);
    EXPECT_FALSE(skeleton->IsValid());
    Frames(1);
    ASSERT_TRUE(skeleton->IsValid());
    skeleton->GetState()->SetAnimation(0, "run", true);
    Frames(15);  // 0.25 s
    // The leg turns 30 degrees in 15 frames, or 2 degrees a frame, so a tolerance of 0.5 still
    // catches a start that is one frame off.
    EXPECT_NEAR(skeleton->GetSkeleton()->Bones()[1].rotation, 30, 0.5f);
}

TEST_F(SkeletonComponentTest, AMirroredSkeletonPlacesSlotsOnTheOtherSideAndTurnsThemBack) {
    auto data = Figure();
    Skeleton skeleton(data);
    skeleton.SetSkin("Char/B1");
    // Position and rotation are both nonzero, as a missing mirror would otherwise go unnoticed.
    skeleton.Bones()[0].x = 0.5f;
    skeleton.Bones()[0].rotation = 20;
    skeleton.UpdateWorldTransform();
    SlotDraw right = SkeletonDrawer::Collect(skeleton)[0];
    skeleton.SetScaleX(-1);
    SlotDraw left = SkeletonDrawer::Collect(skeleton)[0];
    EXPECT_FLOAT_EQ(left.centre.x, -right.centre.x);
    EXPECT_FLOAT_EQ(left.rotation, -right.rotation);
    EXPECT_TRUE(left.flipX);
    EXPECT_FLOAT_EQ(left.width, right.width);
}
