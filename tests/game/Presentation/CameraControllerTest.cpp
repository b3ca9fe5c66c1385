/*
 * Checks how the camera's orthographic size is fitted to a screen shape, then how the camera rig
 * follows targets, moves and zooms. The fitting is a static function tested on plain numbers; the
 * rest runs on a full camera object built by the fixture. Moves and zooms take a speed, so their
 * durations follow from the distance.
 */
#include <gtest/gtest.h>

#include "Presentation/World/CameraController.h"
#include "engine/core/GameObject.h"
#include "support/EngineTest.h"

using namespace engine;
using GameTool::CameraController;

TEST(CameraFit, FitsTheSizeToTheScreensShape) {
    struct Case {
        float w, h, size;
    };
    // Landscape views keep the design size of 8.5, while taller portrait views get a larger one.
    const Case cases[] = {
        {1080, 1920, 26.86f}, {1080, 2340, 41.9f}, {2560, 1440, 8.5f}, {3200, 1440, 8.5f}, {1920, 1080, 8.5f},
    };
    for (auto& c : cases)
        EXPECT_NEAR(CameraController::FitOrthographicSize(8.5f, c.w, c.h), c.size, 0.05f) << c.w << "x" << c.h;
    // Absurdly narrow or empty views stay finite and positive.
    for (float w : {0.f, 100.f, 300.f}) {
        float s = CameraController::FitOrthographicSize(8.5f, w, 1920);
        EXPECT_TRUE(std::isfinite(s) && s > 0) << w;
    }
    // A height of 0 gives the same size as 1080 x 1920.
    EXPECT_NEAR(CameraController::FitOrthographicSize(8.5f, 1080, 0), 26.86f, 0.05f);
}

class CameraControllerTest : public EngineTest {
protected:
    Ref<CameraController> rig;
    void SetUp() override {
        EngineTest::SetUp();
        auto go = GameObject::Create("Main Camera");
        // Kept inactive while it is assembled, so the controller starts with the camera, its size
        // of 10 and its helpers in place.
        go->SetActive(false);
        go->AddComponent<Camera>()->SetOrthographicSize(10);
        go->AddComponent<CameraFollow>();
        go->AddComponent<CameraShake>();
        rig = go->AddComponent<CameraController>();
        go->SetActive(true);
    }
};

TEST_F(CameraControllerTest, ReadsTheDesignSizeAndClearsRepeatedTargets) {
    EXPECT_FLOAT_EQ(rig->originalOrthographicSize, 10);
    auto t = GameObject::Create("T");
    rig->SetFollow(t->GetTransform(), 0, 0, 1, 1);
    // The same target is added twice, and one ClearFollow must remove both entries.
    rig->SetFollow(t->GetTransform(), 1, 0, 1, 1);
    rig->ClearFollow(t->GetTransform());
    EXPECT_TRUE(rig->cameraFollow->targets.empty());
    LogCapture log;
    // No target has index 3 in the empty list, which logs one error.
    rig->ClearFollow(3);
    EXPECT_EQ(log.Count(LogLevel::Error), 1);
    EXPECT_FLOAT_EQ(rig->TopBoundarie(), 0);
}

TEST_F(CameraControllerTest, SpeedBasedMovesAndSizeChanges) {
    bool arrived = false;
    rig->SmoothMoveCameraToPos({10, 0, 5}, 10, Ease::Linear, [&] { arrived = true; });
    rig->ChangeOrthorSizeCameraSmooth(12, 4);
    // Thirty frames are 0.5 s, enough for the zoom but half of the move, which needs 10 units / 10
    // per second = 1 s.
    Frames(30);
    EXPECT_FALSE(arrived);
    EXPECT_NEAR(rig->CurrentOrthoSizeCam(), 12, 1e-4) << "2 units at 4 per second";
    Frames(31);
    EXPECT_TRUE(arrived);
    EXPECT_NEAR(rig->CurrentCamPos().x, 10, 1e-3);
    EXPECT_FLOAT_EQ(rig->GetTransform()->Position().z, 0) << "keeps its own z";
    EXPECT_NEAR(rig->WidthCam(), 24 * rig->mainCamera->Aspect(), 1e-4);
    EXPECT_NEAR(rig->MaxPosXWithScreen() - rig->MinPosXWithScreen(), rig->WidthCam(), 1e-4);
}
