#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>

#include "Modes/Runner/RunModeAutoPlayer.h"
#include "Modes/Runner/RunModeHazard.h"
#include "RunnerFixture.h"
#include "engine/core/Object.h"
#include "engine/render/OffscreenRenderer.h"
#include "engine/render/RenderSystem.h"

namespace {

// Pictures of each hazard kind as it warns and as it strikes a runner that does not answer it,
// for docs/screens: NC_RUNNER_SHOTS=<dir> writes runner_<kind>_warning.png and _strike.png.
class RunnerHazardShotsTest : public RunnerFixture, public ::testing::WithParamInterface<const char*> {};

TEST_P(RunnerHazardShotsTest, AtItsWarningAndItsStrike) {
    const char* dir = std::getenv("NC_RUNNER_SHOTS");
    if (dir == nullptr) GTEST_SKIP() << "NC_RUNNER_SHOTS names no folder";
    const char* kind = GetParam();
    {
        engine::RenderSystem::Install(std::make_unique<engine::OffscreenRenderer>());
        auto level = Straight(90);
        level.hazards = {Item(kind, 30)};
        Start(Setup().Play(level).Chaser("RunModeBoss/Sivvy"));
        GameTool::CanvasManager::Instance()->Pop(GameTool::eUIName::ShopBoosterRunModePopup);
        engine::GameObject::Create("AutoPlayer")->AddComponent<Modes::RunModeAutoPlayer>()->readHazards = false;
        bool warned = false;
        std::string base = std::string(dir) + "/runner_" + kind;
        for (int i = 0; i < 60 * 20 && !Runner()->isDead; ++i) {
            Frames(1);
            if (warned) continue;
            for (auto& hazard : engine::Object::FindObjectsOfType<Modes::RunModeHazard>(false)) {
                bool near = hazard->X() < 4.5f && hazard->X() > 0.8f;
                bool changed = hazard->state != "armed" && hazard->state != "idle";
                // The bomb shows itself by hanging there, the thrower by leaving its rack.
                bool shows = (hazard->kind == "bomb" && near) || hazard->kind == "thrower";
                bool onScreen = hazard->X() < 4.8f;  // a launcher stands where the runner crossed it
                if (hazard->kind == kind && (changed || shows) && onScreen) warned = true;
            }
            if (warned) {
                Frames(6);
                engine::RenderSystem::SaveScreenshot(base + "_warning.png");
            }
        }
        EXPECT_TRUE(warned);
        Frames(2);
        engine::RenderSystem::SaveScreenshot(base + "_strike.png");
        TearDown();
        engine::RenderSystem::Shutdown();
        SetUp();
    }
}

INSTANTIATE_TEST_SUITE_P(Kinds, RunnerHazardShotsTest,
                         ::testing::Values("knife", "flame", "axe", "laser", "laser_sweep", "rocket", "boomerang", "thrower", "bomb"));

}  // namespace
