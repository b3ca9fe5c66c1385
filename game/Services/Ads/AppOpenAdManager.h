#pragma once
#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "GameTool/Resources/TollvarSettings.h"
#include "GameTool/SingletonComponent.h"
#include "engine/services/ads/AdUnit.h"
#include "engine/time/Routine.h"

namespace Tollvar {

// App-open ads: a splash ad during the first seconds of a launch and an ad at every return to the
// foreground. Keeps one loaded ad (never older than 4 hours), loads it by walking the first three
// ad-unit ids, and shows nothing within 20 s of game time after any full-screen ad. The volume is
// left as it is.
//
// The network starts, and ads load, only once the consent question is settled (API::Consent):
// before that nothing is asked of the network, and the splash window may pass without a splash
// ad. An app-open ad over the night scene holds the night's clock still while it covers it (the
// monsters would otherwise hunt a player who cannot see them): time scale 0 from its appearance
// to its dismissal or failure, then the scale the night would have had (API::Cover); the ad
// itself runs on real time. Over the menus the clock runs on. A splash ad is never shown over a
// night already running (a night entered straight from the launch keeps its ad for later).
class AppOpenAdManager : public GameTool::SingletonComponent<AppOpenAdManager> {
public:
    static constexpr const char* LOG_TAG = "AppOpenAdManager";
    using UtcTime = std::chrono::system_clock::time_point;

    std::shared_ptr<const TollvarSettings> tollvarSettings;
    std::vector<std::string> adUnitIds = {"appopen-0", "appopen-1", "appopen-2", "appopen-3"};
    std::string orientation = "LandscapeLeft";
    bool isShowingAd = false;
    bool splAdsShowed = false;
    bool isLoadingAd = false;
    bool skipAdOnFirstSession = false;
    UtcTime loadTime{};
    float lastTimeAdShowed = -20;
    std::shared_ptr<engine::AdUnit> ad;
    // The scenes whose clock stands still under an app-open ad.
    std::vector<std::string> frozenScenes = {"GamePlayMenu"};

    bool SkipFirstAds() const;
    void SetSkipFirstAds(bool value);
    bool IsAdAvailable() const;

    void LoadAd();
    void ShowAdIfAvailable(std::function<void()> ignored = nullptr);
    void ResetTimeShowAds();
    void SetAdIds(const std::vector<std::string>* ids);

    // The UTC clock (tests move it to age the held ad).
    static inline std::function<UtcTime()> utcNow = [] { return std::chrono::system_clock::now(); };

protected:
    void Start() override;
    void OnApplicationFocus(bool focused) override;

private:
    engine::Routine SplashLimit();
    engine::Routine StartNetwork();
    // The ad covers (or leaves) the game: the clock of a frozen scene is held meanwhile.
    void Cover(bool covering);
    bool OverFrozenScene() const;
    void LoadAt(size_t index);
    void ReportRevenue(int64_t micros, const std::string& adapter);
    using MainQueue = std::function<void(std::function<void(AppOpenAdManager&)>)>;
    MainQueue OnMain();
    bool wentAway_ = false;                    // focus was lost: the next gain is a return to the foreground
    std::shared_ptr<engine::AdUnit> pending_;  // the ad of the running load walk
};

}  // namespace Tollvar
