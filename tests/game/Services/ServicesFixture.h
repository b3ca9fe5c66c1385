#pragma once
#include "Data/Profile/GameData.h"
#include "Services/Analytics/TrackingManager.h"
#include "Services/Api/API.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/services/AnalyticsService.h"
#include "support/EngineTest.h"
#include "support/TempFolder.h"

// A profile over an empty data folder, with the analytics hub and the services facade started
// (events kept in memory only).
class ServicesFixture : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        settings.Setting(TestSettings::kDataDir, folder.Path());
        // Tests switch the editor's ads and the network by these.
        settings.Keep(TestSettings::kEditor);
        settings.Keep(TestSettings::kOffline);
        settings.Keep(TestSettings::kRemoteConfig);
        settings.AnalyticsFile(false);
        settings.Reachable(true);
        profile = engine::GameObject::Create("GameData")->AddComponent<GameTool::GameData>();
    }
    // Creates the hub and the facade and runs their start (and the platform check) through.
    void StartServices() {
        tracking = engine::GameObject::Create("TrackingManager")->AddComponent<Tollvar::Analytics::TrackingManager>();
        api = engine::GameObject::Create("API")->AddComponent<Tollvar::API>();
        Frames(2);
        engine::AnalyticsService::ClearRecorded();
    }
    static std::vector<engine::AnalyticsService::Event> Events(const std::string& channel = "analytics") {
        return engine::AnalyticsService::Recorded(channel);
    }

    TempFolder folder;
    engine::LogCapture log;
    engine::Ref<GameTool::GameData> profile;
    engine::Ref<Tollvar::Analytics::TrackingManager> tracking;
    engine::Ref<Tollvar::API> api;
};
