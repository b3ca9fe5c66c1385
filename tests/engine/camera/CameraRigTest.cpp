/*
 * Puts a follow and a shake component on one camera, runs whole frames and checks where the camera
 * ends up. Both act on the same transform, so the follow tests start no shake and the shake test
 * adds no targets, which leaves the origin as its resting place in x and y.
 */
#include <gtest/gtest.h>

#include "engine/camera/CameraFollow.h"
#include "engine/camera/CameraShake.h"
#include "engine/camera/NumericBoundaries.h"
#include "engine/core/GameObject.h"
#include "support/EngineTest.h"

using namespace engine;

class CameraRigTest : public EngineTest {
protected:
    Ref<GameObject> cam;
    Ref<CameraFollow> follow;
    Ref<CameraShake> shake;
    void SetUp() override {
        EngineTest::SetUp();
        cam = GameObject::Create("Main Camera");
        cam->GetTransform()->SetPosition({0, 0, -10});
        follow = cam->AddComponent<CameraFollow>();
        shake = cam->AddComponent<CameraShake>();
    }
};

TEST_F(CameraRigTest, FollowsTheInfluenceWeightedAverageWithSmoothing) {
    auto a = GameObject::Create("A");
    auto b = GameObject::Create("B");
    a->GetTransform()->SetPosition({10, 0});
    b->GetTransform()->SetPosition({20, 8});
    // Each axis is averaged with its own weights: x settles at (10 + 20) / 2 = 15, while y counts
    // only A with its offset, 0 + 2 = 2.
    follow->AddTarget(a->GetTransform(), {0, 2}, 1, 1);
    follow->AddTarget(b->GetTransform(), {}, 1, 0);  // no say in y
    Frames(1);
    float firstX = cam->GetTransform()->Position().x;
    EXPECT_GT(firstX, 0);
    EXPECT_LT(firstX, 15) << "smoothed, not a jump";
    Frames(120);
    EXPECT_NEAR(cam->GetTransform()->Position().x, 15, 1e-3);
    EXPECT_NEAR(cam->GetTransform()->Position().y, 2, 1e-3);
    EXPECT_FLOAT_EQ(cam->GetTransform()->Position().z, -10);

    // With A gone x heads for 20, and y holds its last value because vertical following is off.
    follow->RemoveTarget(a->GetTransform());
    follow->followVertical = false;
    Frames(120);
    EXPECT_NEAR(cam->GetTransform()->Position().x, 20, 1e-3);
    EXPECT_NEAR(cam->GetTransform()->Position().y, 2, 1e-3);
}

TEST_F(CameraRigTest, BoundariesKeepTheViewInsideAndManualModeWaits) {
    auto bounds = cam->AddComponent<NumericBoundaries>();
    bounds->useRightBoundary = bounds->useLeftBoundary = true;
    bounds->leftBoundary = -10;
    bounds->rightBoundary = 10;
    follow->boundaries = bounds;
    // Half the view is 4 wide, so the centre can go no further right than 10 - 4 = 6, although the
    // target stands at 50.
    follow->viewHalfExtents = {4, 7};
    auto t = GameObject::Create("T");
    t->GetTransform()->SetPosition({50, 0});
    follow->AddTarget(t->GetTransform());
    follow->updateType = CameraFollow::UpdateType::ManualUpdate;
    Frames(30);
    EXPECT_FLOAT_EQ(cam->GetTransform()->Position().x, 0);
    // Under manual update the frames above move nothing; this call places the camera at once,
    // without smoothing.
    follow->CenterOnTargets();
    EXPECT_FLOAT_EQ(cam->GetTransform()->Position().x, 6);
}

TEST_F(CameraRigTest, ShakesReturnToRestAndConstantShakeFadesOutInAFewTenths) {
    ASSERT_GE(CameraShake::Presets().size(), 2u);
    EXPECT_EQ(CameraShake::Presets()[0].name, "Victory");
    EXPECT_TRUE(shake->Shake(0));
    Frames(3);
    EXPECT_NE(cam->GetTransform()->Position().x, 0);
    Frames(60);
    EXPECT_FALSE(shake->IsShaking());
    EXPECT_NEAR(cam->GetTransform()->Position().x, 0, 1e-5);
    EXPECT_NEAR(cam->GetTransform()->Position().y, 0, 1e-5);

    EXPECT_TRUE(shake->ConstantShake("Rumble"));
    Frames(60);
    EXPECT_TRUE(shake->IsConstantShaking());
    shake->StopConstantShaking();
    // 17 frames are about 0.28 s and 20 about 0.33 s, so the fade has to end between the two.
    Frames(17);
    EXPECT_TRUE(shake->IsConstantShaking()) << "still fading";
    Frames(3);
    EXPECT_FALSE(shake->IsConstantShaking());
    EXPECT_NEAR(cam->GetTransform()->Position().x, 0, 1e-5);

    LogCapture log;
    // An index past the presets and an unknown name are both refused, with two warnings in all.
    EXPECT_FALSE(shake->Shake(99));
    EXPECT_FALSE(shake->Shake("Nope"));
    EXPECT_EQ(log.Count(LogLevel::Warning), 2);
}
