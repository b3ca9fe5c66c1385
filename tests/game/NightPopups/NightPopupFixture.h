#pragma once
#include <cstdlib>
#include <fstream>
#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "Data/Profile/GameData.h"
#include "GameTool/Screens/CanvasManager.h"
#include "Boot/GameScenes.h"
#include "GameTool/Resources/TollvarSettings.h"
#include "Monsters/Base/BossManager.h"
#include "Night/GameController.h"
#include "Night/Level/LevelController.h"
#include "Night/Hud/GamePlayMenu.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/render/OffscreenRenderer.h"
#include "engine/render/RenderSystem.h"
#include "engine/services/AnalyticsService.h"
#include "engine/services/ads/AdNetwork.h"
#include "engine/services/ads/AdScript.h"
#include "engine/ui/UiAutomation.h"
#include "game/GameTool/SaveFixture.h"

// A night scene over a fresh profile for the result popups: the stand-in ad networks answer at
// once (rewarded ads count down 1 s), analytics stay in memory, the local clock is fixed.
// With NC_SHOTS set to a folder, Shot() writes the current frame there (540 x 960).
class NightPopupFixture : public SaveFixture {
protected:
    static constexpr engine::LocalDateTime kNow{2026, 12, 27, 12, 0, 0, 361, 0};

    void SetUp() override {
        SaveFixture::SetUp();
        settings.Value(monstersAway, true);
        settings.KeepValue(Night::GameController::isPlayChallenge);  // a challenge night sets it
        settings.KeepValue(Night::GameController::previousMapMode2);
        settings.AnalyticsFile(false);
        settings.Reachable(true);
        settings.Clock(kNow);
        Ads(true, true);
        if (const char* dir = std::getenv(TestSettings::kShotsEnv)) {
            shots = dir;
            engine::RenderSystem::Install(std::make_unique<engine::OffscreenRenderer>());
        }
        GameTool::RegisterGameScenes();
    }
    void TearDown() override {
        SaveFixture::TearDown();
        if (!shots.empty()) engine::RenderSystem::Shutdown();
    }

    // How the stand-in networks answer (at once; rewarded ads count down 1 s); never a splash ad.
    void Ads(bool fill, bool earn) {
        engine::AdAnswer answer;
        answer.loadDelay = 0;
        answer.fill = fill;
        answer.earn = earn;
        settings.AdMode(TestSettings::kAdsFill);
        settings.AdDefault(answer);
        settings.RewardedCountdown(1);
        engine::AdAnswer none = answer;
        none.fill = false;
        for (auto& id : Tollvar::TollvarSettings::Load()->admobAppOpenID) settings.AdUnit(id, none);
    }
    // Remote records over the authored defaults, e.g. {{"GameRemote", {{"BonusDiamondRewardAds", 3}}}};
    // the services record always lets interstitials show at once.
    void Remote(const nlohmann::json& patch) {
        std::ifstream in(std::string(std::getenv(TestSettings::kContentDirEnv)) + "/remote_defaults.json");
        nlohmann::json all = nlohmann::json::parse(in);
        for (auto& [key, fields] : patch.items())
            for (auto& [field, value] : fields.items()) all[key][field] = value;
        nlohmann::json api = {{"IsEnableDebug", true}, {"IsUseBanner", true}, {"IsUseInterstitial", true},
                              {"IsUseReward", true}, {"InterstitialInterval", 0}};
        all["api_infor"] = api.dump();
        folder.Write("remote.json", all.dump());
        settings.Setting(TestSettings::kRemoteConfig, folder.File("remote.json"));
        remoteWritten = true;
    }
    // The night scene of that night; a night played `plays` times before gets the booster popup.
    void Start(int night, int plays = 0) {
        if (!remoteWritten) Remote(nlohmann::json::object());
        WritePlain(GameTool::eData::CurrentNight, "{\"value\":" + std::to_string(night) + "}");
        Night::GameController::previousMapMode2 = 1;
        ASSERT_TRUE(engine::SceneManager::LoadScene("GamePlayMenu"));
        if (plays > 0) {
            auto data = Profile();
            auto record = data->GetLevelPlayInfoData(data->mapModeResourceData.IndexOfMapWithNight(night));
            record->playCount = plays;
            data->SetLevelPlayInfoData(*record);
        }
    }
    void Seconds(double s) { Pump(int(s * 60 + 0.5)); }
    // The night's monsters stay out of the way (a kill would cut the result rules short), unless a
    // test lets them hunt.
    static inline bool monstersAway = true;
    static void SendMonstersAway() {
        if (!monstersAway || !Night::LevelController::IsInstanceValid()) return;
        for (auto& monster : Night::LevelController::Instance()->listMonster)
            if (monster != nullptr && monster->GetGameObject()->ActiveSelf()) monster->GetGameObject()->SetActive(false);
    }
    // Frames, letting the ad network's thread deliver between them.
    static void Pump(int frames) {
        for (int i = 0; i < frames; ++i) {
            Frames(1);
            SendMonstersAway();
            engine::AdNetwork::Mobile().WaitIdle();
        }
    }
    // Frames until the condition holds (at most `seconds`); whether it did.
    template <class F>
    bool Until(F condition, double seconds = 10) {
        for (int i = 0; i < int(seconds * 60); ++i) {
            if (condition()) return true;
            Pump(1);
        }
        return condition();
    }
    // The full-screen ad on screen is watched to its end and closed; false when none came.
    bool FinishAd() {
        auto& network = engine::AdNetwork::Mobile();
        if (!Until([&] { return network.ShownAd() != nullptr; }, 5)) return false;
        Until([&] { return network.CountdownLeft() <= 0; }, 3);
        network.CloseShownAd();
        Seconds(0.7);  // a rewarded answer comes 0.5 s of real time after the close
        return true;
    }
    static std::string Click(const std::string& path) { return engine::UiAutomation::Click(path); }
    static bool Showing(GameTool::eUIName name) {
        return GameTool::CanvasManager::IsInstanceValid() && GameTool::CanvasManager::Instance()->IsShowing(name);
    }
    template <class T>
    static engine::Ref<T> Screen(GameTool::eUIName name) {
        return GameTool::CanvasManager::Instance()->FindEnabling(name).template As<T>();
    }
    static std::string Scene() {
        auto* scene = engine::SceneManager::GetActiveScene();
        return scene ? scene->Name() : "";
    }
    static engine::Ref<Night::GameController> Game() { return Night::GameController::Instance(); }
    static engine::Ref<Night::GamePlayMenu> Hud() { return Night::GamePlayMenu::Instance(); }
    static engine::Ref<GameTool::GameData> Profile() { return GameTool::GameData::Instance(); }
    // How many events of that name (and, for "ads", that state) were recorded.
    static int Count(const std::string& name, const std::string& state = "") {
        int n = 0;
        for (auto& e : engine::AnalyticsService::Recorded("analytics")) {
            if (e.name != name) continue;
            if (state.empty()) ++n;
            else
                for (auto& p : e.params)
                    if (p.text == state) ++n;
        }
        return n;
    }
    void Shot(const std::string& name) const {
        if (!shots.empty()) engine::RenderSystem::SaveScreenshot(shots + "/" + name + ".png");
    }

    std::string shots;
    bool remoteWritten = false;
};
