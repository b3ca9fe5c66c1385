#pragma once
#include <cmath>
#include <string>

#include "Boot/GameScenes.h"
#include "Data/Profile/GameData.h"
#include "GameTool/Screens/CanvasManager.h"
#include "Modes/Tutorial/TutorialPlayMenu.h"
#include "Modes/Tutorial/TutorialSceneManager.h"
#include "engine/core/Application.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/StateDump.h"
#include "engine/input/InputFeed.h"
#include "game/GameTool/SaveFixture.h"

// The tutorial scene headless on the fixed clock, over a fresh profile on the night asked for.
class TutorialFixture : public SaveFixture {
protected:
    void Start(int night) {
        settings.AnalyticsFile(false);
        settings.Reachable(true);
        GameTool::RegisterGameScenes();
        GameTool::EnsurePersistentRoot();
        GameTool::GameData::Instance()->SetCurrentNight(night);
        ASSERT_TRUE(engine::SceneManager::LoadScene("TutorialScene"));
        Frames(1);
        ASSERT_TRUE(Modes::TutorialSceneManager::IsInstanceValid());
    }
    void TearDown() override {
        engine::InputFeed::ClearAxisOverride();
        SaveFixture::TearDown();
    }

    static void Seconds(float s) { Frames(int(s * 60 + 0.5f)); }
    static engine::Ref<Modes::TutorialSceneManager> Manager() { return Modes::TutorialSceneManager::Instance(); }
    static engine::Ref<Modes::TutorialPlayMenu> Hud() { return Modes::TutorialPlayMenu::Instance(); }
    static engine::Ref<Night::CharacterControl> Player() { return Manager()->characterControl; }
    static int Step() { return Manager()->Step(); }
    static std::string Scene() {
        auto* scene = engine::SceneManager::GetActiveScene();
        return scene != nullptr ? scene->Name() : "";
    }
    static nlohmann::ordered_json Dump() { return engine::StateDump::Build()["tutorial"]; }

    // Runs frames until the lesson reaches `step` (at most `limit` seconds); the seconds it took.
    static float UntilStep(int step, float limit = 30) {
        int frames = 0;
        while (Modes::TutorialSceneManager::IsInstanceValid() && Step() < step && frames < int(limit * 60)) {
            Frames(1);
            ++frames;
        }
        return float(frames) / 60.f;
    }
    // Steers the player's figure with the axes until it stands within `near` of `to`, or until
    // the lesson moves on to its next step (which may hide the stick).
    static bool WalkTo(engine::Vector3 to, float near = 0.3f, float limit = 10) {
        int step = Step();
        for (int f = 0; f < int(limit * 60); ++f) {
            engine::Vector3 d = to - Player()->GetTransform()->Position();
            if (std::hypot(d.x, d.y) < near || Step() != step) {
                engine::InputFeed::ClearAxisOverride();
                Frames(1);
                return true;
            }
            float len = std::hypot(d.x, d.y);
            engine::InputFeed::SetAxisOverride(d.x / len, d.y / len);
            Frames(1);
        }
        engine::InputFeed::ClearAxisOverride();
        return false;
    }
};
