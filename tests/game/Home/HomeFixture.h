#pragma once
#include "Data/Profile/GameData.h"
#include "Boot/GameScenes.h"
#include "Home/HomeScreens.h"
#include "engine/device/LocalClock.h"
#include "engine/net/Reachability.h"
#include "engine/services/AnalyticsService.h"
#include "support/ScreenTest.h"
#include "support/TempFolder.h"

// The home subsystem's screens over a fresh profile with the long-lived managers, on a fixed
// local date and time (analytics in memory only, the network up).
class HomeFixture : public ScreenTest {
protected:
    void StartHome(const GameTool::CanvasPrefTable::UISerializer& row, engine::LocalDateTime now) {
        StartHome(Rows{row}, now);
    }
    void StartHome(Rows rows, engine::LocalDateTime now) {
        engine::Application::SetSetting("data-dir", folder.Path());
        engine::AnalyticsService::SetFileOutput(false);
        engine::Reachability::SetOverride(true);
        engine::LocalClock::SetOverride(now);
        GameTool::EnsurePersistentRoot();
        GameTool::Home::RegisterScreens();
        MakeScreens(std::move(rows));
        Frames(3);
        profile = GameTool::GameData::Instance();
    }
    void TearDown() override {
        engine::LocalClock::SetOverride(std::nullopt);
        for (const char* key : {"data-dir", "editor"}) engine::Application::SetSetting(key, "");
        ScreenTest::TearDown();
    }

    TempFolder folder;
    engine::Ref<GameTool::GameData> profile;
};
