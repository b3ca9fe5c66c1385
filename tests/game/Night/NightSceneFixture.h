/*
 * Saves a chosen night, loads its scene and steps it by frames, so a test calls Start first, then
 * Seconds, and reads the result from the state dump or the live controller and HUD.
 */
#pragma once
#include "Night/GameController.h"
#include "Night/Hud/GamePlayMenu.h"
#include "Boot/GameScenes.h"
#include "engine/core/SceneManager.h"
#include "engine/core/StateDump.h"
#include "game/GameTool/SaveFixture.h"

using namespace Night;
using GameTool::eData;

// The night scene headless on the fixed clock, a fresh data folder with the night saved.
class NightSceneTest : public SaveFixture {
protected:
    void SetUp() override {
        SaveFixture::SetUp();
        settings.KeepValue(GameController::previousMapMode2);
    }
    void Start(int night) {
        // The save and the template static are set before the scene loads, so its start-up finds
        // both in place.
        WritePlain(eData::CurrentNight, "{\"value\":" + std::to_string(night) + "}");
        GameController::previousMapMode2 = 1;
        GameTool::RegisterGameScenes();
        ASSERT_TRUE(engine::SceneManager::LoadScene("GamePlayMenu"));
    }
    // Sixty frames make a second; adding a half rounds to the nearest frame, so 1.6 s gives 96.
    static void Seconds(float s) { Frames(int(s * 60 + 0.5f)); }
    static nlohmann::ordered_json Night() { return engine::StateDump::Build()["night"]; }
    static engine::Ref<GameController> Game() { return GameController::Instance(); }
    static engine::Ref<GamePlayMenu> Hud() { return GamePlayMenu::Instance(); }
};

