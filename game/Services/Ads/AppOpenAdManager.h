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
// ad-unit ids, and shows nothing within 20 s of game time after any full-screen ad. The app-open
// ad changes neither the time scale nor the volume.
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
    void LoadAt(size_t index);
    void ReportRevenue(int64_t micros, const std::string& adapter);
    using MainQueue = std::function<void(std::function<void(AppOpenAdManager&)>)>;
    MainQueue OnMain();
    bool wentAway_ = false;
    std::shared_ptr<engine::AdUnit> pending_;  // the ad of the running load walk  // focus was lost: the next gain is a return to the foreground
};

}  // namespace Tollvar
