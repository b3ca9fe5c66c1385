/*
 * Brings the red-light scene up in a known state and gives tests short ways to drive and read it.
 * Start turns a Setup into a remote config file and a saved profile, waits for the remote data,
 * then loads the scene and puts the booster popup away unless asked not to. That order matters,
 * because the scene is built from what was saved before it loaded. After Start, tests press and
 * release through the HUD, step time with Until or Seconds, and look at the scene through static
 * accessors that fetch the current instance on each call.
 */
#pragma once
#include <cstdlib>
#include <fstream>
#include <optional>
#include <vector>
#include <string>

#include <nlohmann/json.hpp>

#include "Boot/GameScenes.h"
#include "Data/Profile/GameData.h"
#include "GameTool/Screens/CanvasManager.h"
#include "Modes/RedLight/BossSlowMurkaController.h"
#include "Modes/RedLight/CharacterRglController.h"
#include "Modes/RedLight/RglLevelController.h"
#include "Modes/RedLight/RglMenu.h"
#include "Modes/RedLight/RglModeManager.h"
#include "Modes/RedLight/RglTongueBeams.h"
#include "Night/GameController.h"
#include "Night/Popups/PlayModeView.h"
#include "Services/FirebaseRemote.h"
#include "engine/core/SceneManager.h"
#include "engine/core/StateDump.h"
#include "game/GameTool/SaveFixture.h"
#include "support/TestSettings.h"

// The red-light race's scene headless on the fixed clock, over a fresh profile on the mode's
// night, past its first play (no introduction) with the booster trial popup put away.
class RedLightFixture : public SaveFixture {
protected:
    // The profile is set to this night, and the play record that tests read back belongs to it.
    static constexpr int kNight = 5;

    // What a test may vary before the scene loads. The setters return the same object, so calls
    // can be chained inside the argument to Start.
    struct Setup {
        // Earlier wins choose the level: 0 plays Level 1 and 1 plays Level 2.
        int victoryCount = 0;
        int playCount = 2;
        int moreTimeBooster = 15;  // the remote value
        bool keepBoosterPopup = false;
        // Left empty, the list that came with the remote data stays.
        std::optional<std::vector<std::string>> names;  // the bot-name list, in place of the remote one

        Setup& Wins(int value) { victoryCount = value; return *this; }
        Setup& MoreTime(int value) { moreTimeBooster = value; return *this; }
        Setup& KeepBoosterPopup() { keepBoosterPopup = true; return *this; }
        Setup& Names(std::vector<std::string> value) { names = std::move(value); return *this; }
    };

    // The challenge flag is static and would otherwise carry over into the next test.
    void TearDown() override {
        Night::GameController::isPlayChallenge = false;
        SaveFixture::TearDown();
    }

    // May be called more than once in a test: the record is rewritten and the scene loaded anew. A
    // failed ASSERT in here returns from Start, not from the test that called it.
    void Start(const Setup& setup) {
        settings.AnalyticsFile(false);
        settings.Reachable(true);
        // The file has to be written and named in the settings before the persistent root comes up
        // and the remote data is fetched.
        Remote(setup.moreTimeBooster);
        GameTool::RegisterGameScenes();
        GameTool::EnsurePersistentRoot();
        auto remote = Tollvar::FirebaseService::FirebaseRemote::Instance();
        // At most 120 frames. The worker is waited for first, then a frame lets the game take in
        // its result.
        for (int i = 0; i < 120 && !remote->IsFirebaseGetDataCompleted(); ++i) {
            remote->WaitForWorker();
            Frames(1);
        }
        auto data = GameTool::GameData::Instance();
        data->SetCurrentNight(kNight);
        auto record = data->GetLevelPlayInfoData(kNight);
        record->playCount = setup.playCount;
        record->victoryCount = setup.victoryCount;
        // The record is changed first and then handed back to GameData to be stored.
        data->SetLevelPlayInfoData(*record);
        // Replaced after the remote wait and before the load, so the level names its walkers from
        // this list.
        if (setup.names) GameTool::GameData::ListNamePlayerRandom() = *setup.names;
        ASSERT_TRUE(engine::SceneManager::LoadScene("RedGreenLightModeScene"));
        Frames(2);
        ASSERT_TRUE(Modes::RglLevelController::IsInstanceValid());
        // With two plays recorded the scene opens with this popup on top.
        if (!setup.keepBoosterPopup && Showing(GameTool::eUIName::ShopBoosterRglModePopup))
            GameTool::CanvasManager::Instance()->Pop(GameTool::eUIName::ShopBoosterRglModePopup);
    }
    // Copies the default config whole and changes one value, so the other remote settings stay at
    // their defaults. The content directory's environment variable must be set.
    void Remote(int moreTime) {
        std::ifstream in(std::string(std::getenv(TestSettings::kContentDirEnv)) + "/remote_defaults.json");
        nlohmann::json all = nlohmann::json::parse(in);
        all["BoosterNormalConfig"]["MoreTimeBooster"] = moreTime;
        folder.Write("remote.json", all.dump());
        settings.Setting(TestSettings::kRemoteConfig, folder.File("remote.json"));
    }

    // The first press on the pad starts the race; the player runs while it is held.
    static void Press() { Hud()->HoldToMoveEventTriggerDown(); }
    static void Release() { Hud()->HoldToMoveEventTriggerUp(); }
    // Frames until the doll is in `state` (at most `seconds`); false when it never got there.
    static bool Until(Modes::BossSlowMurkaState state, float seconds = 12) {
        // The state is tested before a frame is run, so a doll already there costs no time. The
        // default 12 s are 720 frames.
        for (int i = 0; i < int(seconds * 60) && Doll()->currentState != state; ++i) Frames(1);
        return Doll()->currentState == state;
    }
    // Every bot out of the race, so that only the player is left for the doll.
    static void BotsFinish() {
        for (const auto& walker : Level()->Walkers())
            if (walker->isBot) Level()->RemoveCharacterIfVictory(walker);
    }

    // Rounds to the nearest frame: 1.05 s is 63 frames, even if the float product falls a hair
    // short.
    static void Seconds(float s) { Frames(int(s * 60 + 0.5f)); }
    static engine::Ref<Modes::RglModeManager> Manager() {
        // Null when the current manager is of another mode.
        return engine::Ref<Modes::RglModeManager>(dynamic_cast<Modes::RglModeManager*>(Modes::GameManager::Instance().Get()));
    }
    static engine::Ref<Modes::RglLevelController> Level() { return Modes::RglLevelController::Instance(); }
    static engine::Ref<Modes::RglMenu> Hud() { return Modes::RglMenu::Instance(); }
    static engine::Ref<Modes::CharacterRglController> Player() { return Level()->characterControl; }
    static engine::Ref<Modes::BossSlowMurkaController> Doll() { return Level()->bossSlowMurkaController; }
    static bool Showing(GameTool::eUIName name) {
        // The validity check comes first, so asking before there is a canvas manager gives false.
        return GameTool::CanvasManager::IsInstanceValid() && GameTool::CanvasManager::Instance()->IsShowing(name);
    }
    static std::shared_ptr<GameTool::LevelPlayInfoData> Record() {
        return GameTool::GameData::Instance()->GetLevelPlayInfoData(kNight);
    }
    static nlohmann::ordered_json Dump() { return engine::StateDump::Build()["redlight"]; }
};
