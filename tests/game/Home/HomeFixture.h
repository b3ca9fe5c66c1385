#pragma once
#include "Data/Profile/GameData.h"
#include "Boot/GameScenes.h"
#include "Home/HomeScreens.h"
#include "support/RemoteRead.h"
#include "support/ScreenTest.h"
#include "support/TempFolder.h"

// The home subsystem's screens over a fresh profile with the long-lived managers, on a fixed
// local date and time (analytics in memory only, the network up).
class HomeFixture : public ScreenTest {
protected:
    void SetUp() override {
        ScreenTest::SetUp();
        // The shop and spin tests switch the editor's ads and point the remote values at a file.
        settings.Keep(TestSettings::kEditor);
        settings.Keep(TestSettings::kRemoteConfig);
    }
    void StartHome(const GameTool::CanvasPrefTable::UISerializer& row, engine::LocalDateTime now) {
        StartHome(Rows{row}, now);
    }
    void StartHome(Rows rows, engine::LocalDateTime now) {
        settings.Setting(TestSettings::kDataDir, folder.Path());
        settings.AnalyticsFile(false);
        settings.Reachable(true);
        settings.Clock(now);
        GameTool::EnsurePersistentRoot();
        GameTool::Home::RegisterScreens();
        MakeScreens(std::move(rows));
        Frames(3);
        UntilRemoteRead();
        profile = GameTool::GameData::Instance();
    }

    TempFolder folder;
    engine::Ref<GameTool::GameData> profile;
};
