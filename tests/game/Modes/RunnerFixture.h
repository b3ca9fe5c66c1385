#pragma once
#include <string>
#include <vector>

#include "Boot/GameScenes.h"
#include "Data/Profile/GameData.h"
#include "GameTool/Screens/CanvasManager.h"
#include "Modes/Runner/RunModeGameManager.h"
#include "Modes/Runner/RunModeLevelController.h"
#include "Modes/Runner/RunModeLevelManager.h"
#include "Modes/Runner/RunModeMenu.h"
#include "Modes/Runner/RunModeTemplates.h"
#include "engine/core/SceneManager.h"
#include "engine/core/StateDump.h"
#include "engine/core/Templates.h"
#include "game/GameTool/SaveFixture.h"
#include "support/RemoteRead.h"

// The runner's scene headless on the fixed clock, over a fresh profile on the runner's night.
// A test may put a small level of its own in place of the template the counter picks, and fix
// the chaser drawn.
class RunnerFixture : public SaveFixture {
protected:
    static constexpr int kRunnerNight = 4;

    struct Setup {
        int savedLevel = 0;
        int playCount = 2;  // past the first play: no tutorial (the booster popup opens instead)
        std::string chaser = "RunModeBoss/Wobbo";
        std::optional<Modes::RunModeLevelData> level;  // the level played, in place of the counter's

        Setup& Saved(int value) { savedLevel = value; return *this; }
        Setup& Chaser(std::string name) { chaser = std::move(name); return *this; }
        Setup& Play(Modes::RunModeLevelData data) { level = std::move(data); return *this; }
    };

    void Start(const Setup& setup) {
        settings.AnalyticsFile(false);
        settings.Reachable(true);
        GameTool::RegisterGameScenes();
        GameTool::EnsurePersistentRoot();
        auto data = GameTool::GameData::Instance();
        data->SetCurrentNight(kRunnerNight);
        data->SetCurrentLevelRunMode(setup.savedLevel);
        auto record = data->GetLevelPlayInfoData(kRunnerNight);
        record->playCount = setup.playCount;
        data->SetLevelPlayInfoData(*record);
        if (setup.level) {
            Modes::RunModeLevelData level = *setup.level;
            int number = Modes::RunModeLevelManager::LevelNumberFor(setup.savedLevel);
            engine::Templates::Register("LevelRunMode/LevelRunMode_" + std::to_string(number), [level](engine::Transform* parent) {
                return Modes::RunModeTemplates::BuildLevel(level, parent);
            });
        }
        // Every chaser template builds the one asked for, so the level's draw takes it.
        auto table = Modes::RunModeChaserTable::Load();
        ASSERT_TRUE(table.has_value());
        for (const auto& wanted : table->rows)
            if (wanted.TemplateName() == setup.chaser)
                for (const auto& row : table->rows)
                    engine::Templates::Register(row.TemplateName(), [wanted](engine::Transform* parent) {
                        return Modes::RunModeTemplates::BuildChaser(wanted, parent);
                    });
        ASSERT_TRUE(engine::SceneManager::LoadScene("RunModeScene"));
        Frames(2);
        ASSERT_TRUE(Modes::RunModeLevelController::IsInstanceValid());
    }
    static Modes::RunModeLevelItem Item(const char* kind, float x, float y = 0.6f) { return {kind, x, y}; }
    // A straight level: the finish at `finish`, walls and bars where asked, coins where asked.
    static Modes::RunModeLevelData Straight(float finish, std::vector<Modes::RunModeLevelItem> obstacles = {},
                                            std::vector<Modes::RunModeLevelItem> pickups = {}) {
        Modes::RunModeLevelData level;
        level.number = 1;
        level.finish = finish;
        level.groundFrom = -30;
        level.groundTo = finish + 30;
        level.chaserSpawn = -8.5f;
        level.chaserMove = -3;
        level.obstacles = std::move(obstacles);
        level.pickups = std::move(pickups);
        return level;
    }
    // Taps to play and waits for the chaser's entry run to end.
    void Play() {
        Hud()->PlayButtonClick();
        for (int i = 0; i < 240 && Flow()->typeGamePlayStatus != Modes::TypeGamePlayStatus::Playing; ++i) Frames(1);
        ASSERT_EQ(Flow()->typeGamePlayStatus, Modes::TypeGamePlayStatus::Playing);
    }

    static void Seconds(float s) { Frames(int(s * 60 + 0.5f)); }
    static engine::Ref<Modes::RunModeGameManager> Flow() { return Modes::RunModeGameManager::Instance(); }
    static engine::Ref<Modes::RunModeLevelController> Level() { return Modes::RunModeLevelController::Instance(); }
    static engine::Ref<Modes::RunModeMenu> Hud() { return Modes::RunModeMenu::Instance(); }
    static engine::Ref<Modes::CharacterRunModeBase> Runner() { return Level()->playerRunModeControl; }
    static engine::Ref<Modes::BossRunModeBase> Chaser() { return Level()->bossRunModeControl; }
    static bool Showing(GameTool::eUIName name) {
        return GameTool::CanvasManager::IsInstanceValid() && GameTool::CanvasManager::Instance()->IsShowing(name);
    }
    static nlohmann::ordered_json Dump() { return engine::StateDump::Build()["runner"]; }
};
