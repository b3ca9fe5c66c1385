/*
 * Checks how a camera maps points between world, screen and viewport, what its aspect and size
 * follow, and which camera counts as the main one. The third value of a screen or viewport point
 * is the distance in front of the camera along z.
 */
#include <gtest/gtest.h>

#include "engine/render/Screen.h"
#include "support/RenderTest.h"

using namespace engine;

namespace {
class CameraTest : public RenderTest {};

void ExpectNear(Vector3 actual, Vector3 expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-3f);
    EXPECT_NEAR(actual.y, expected.y, 1e-3f);
    EXPECT_NEAR(actual.z, expected.z, 1e-3f);
}
}  // namespace

TEST_F(CameraTest, WorldAndScreenPointsMapBothWays) {
    auto camera = MakeCamera({2, 1, -10});  // 540 x 960: 10 units high, 5.625 wide, 96 px per unit
    EXPECT_FLOAT_EQ(camera->Aspect(), 540.f / 960.f);
    EXPECT_FLOAT_EQ(camera->PixelsPerUnit(), 96.f);
    struct Case {
        Vector3 world, screen;
    };
    // In the last case x = 3 is one unit right of the camera, so 270 + 96 = 366, and z = -4 is 6
    // in front of -10.
    const Case cases[] = {
        {{2, 1, 0}, {270, 480, 10}},              // the camera's centre is the screen's centre
        {{2 - 2.8125f, -4, 0}, {0, 0, 10}},       // bottom-left corner
        {{2 + 2.8125f, 6, 0}, {540, 960, 10}},    // top-right corner
        {{3, 2, -4}, {366, 576, 6}},              // one unit right and up is 96 pixels each
    };
    for (const Case& c : cases) {
        ExpectNear(camera->WorldToScreenPoint(c.world), c.screen);
        ExpectNear(camera->ScreenToWorldPoint(c.screen), c.world);
    }
    ExpectNear(camera->WorldToViewportPoint({2, 6, 0}), {0.5f, 1, 10});
    ExpectNear(camera->ViewportToWorldPoint({0, 0.5f, 10}), {2 - 2.8125f, 1, 0});
    EXPECT_EQ(camera->WorldRect(), Rect(2 - 2.8125f, -4, 5.625f, 10));
}

TEST_F(CameraTest, AspectFollowsTheScreenUnlessSetAndSizeStaysPositive) {
    auto camera = MakeCamera();
    camera->SetAspect(1);
    EXPECT_FLOAT_EQ(camera->WorldRect().width, 10);
    // With aspect 1 the view is 10 wide, so x = 5 lies on the right edge.
    ExpectNear(camera->WorldToScreenPoint({5, 0, -10}), {540, 480, 0});
    camera->ResetAspect();
    Screen::SetSize(1080, 1920);
    EXPECT_FLOAT_EQ(camera->Aspect(), 0.5625f);
    // The view is still 10 units high, so 1920 / 10 = 192.
    EXPECT_FLOAT_EQ(camera->PixelsPerUnit(), 192.f);
    camera->SetOrthographicSize(-3);
    EXPECT_GT(camera->OrthographicSize(), 0);
}

TEST_F(CameraTest, MainIsTheActiveTaggedCameraElseTheFirstActiveOne) {
    EXPECT_EQ(Camera::Main(), nullptr);
    auto plain = GameObject::Create("Plain")->AddComponent<Camera>();
    EXPECT_EQ(Camera::Main(), plain.Get());
    // Made second, yet it wins by its tag. Deactivating its object and disabling the other's
    // component each take a camera out of the choice.
    auto main = MakeCamera();
    EXPECT_EQ(Camera::Main(), main.Get());
    main->GetGameObject()->SetActive(false);
    EXPECT_EQ(Camera::Main(), plain.Get());
    plain->SetEnabled(false);
    EXPECT_EQ(Camera::Main(), nullptr);
}
