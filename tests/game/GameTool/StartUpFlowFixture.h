#pragma once
#include <filesystem>
#include <fstream>
#include <string>

#include "Boot/GameScenes.h"
#include "GameTool/Scenes/LoadingTransitionFX.h"
#include "GameTool/Scenes/SceneLoadManager.h"
#include "Boot/SplashSceneManager.h"
#include "SaveFixture.h"
#include "Services/Api/API.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/net/Reachability.h"
#include "engine/services/AnalyticsService.h"
#include "engine/time/Time.h"
#include "engine/ui/UiAutomation.h"

// The real start-up: every scene registered, "SplashScene" loaded over a fresh data folder, on the
// fixed 1/60 s clock. The network is on unless a test turns it off.
class StartUpFlowFixture : public SaveFixture {
protected:
    void SetUp() override {
        SaveFixture::SetUp();
        settings.Value(GameTool::SplashSceneManager::canShowProfile, false);
        settings.Value(Tollvar::API::firstLaunchThisRun, false);
        engine::AnalyticsService::ClearRecorded();
        settings.Reachable(true);
        GameTool::RegisterGameScenes();
    }
    // A new run over an emptied data folder (for tables of cases).
    void Restart() {
        TearDown();
        for (auto& entry : std::filesystem::directory_iterator(folder.Path())) std::filesystem::remove_all(entry.path());
        SetUp();
    }
    void Start() { ASSERT_TRUE(engine::SceneManager::LoadScene("SplashScene")); }
    // Consent asked for by the services record of the remote configuration.
    void RequireConsent() {
        std::string file = folder.File("remote.json");
        std::ofstream(file) << R"({"api_infor": "{\"UseGDPR\": true, \"IsEnableDebug\": true}"})";
        settings.Setting(TestSettings::kRemoteConfig, file);
    }
    static void Seconds(double s) { Frames(int(s * 60 + 0.5)); }
    static std::string Active() {
        auto* scene = engine::SceneManager::GetActiveScene();
        return scene ? scene->Name() : "";
    }
    static bool CurtainShowing() {
        return GameTool::LoadingTransitionFX::IsInstanceValid() && GameTool::LoadingTransitionFX::Instance()->IsShowing();
    }
    static bool Shown(const engine::Ref<engine::GameObject>& object) {
        return object != nullptr && object->ActiveInHierarchy();
    }
    static std::string Click(const std::string& button) { return engine::UiAutomation::Click(button); }
    static bool Recorded(const std::string& event) {
        for (auto& e : engine::AnalyticsService::Recorded("analytics"))
            if (e.name == event) return true;
        return false;
    }

    engine::LogCapture log;
};
