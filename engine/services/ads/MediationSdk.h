#pragma once
#include <functional>
#include <memory>
#include <string>

#include "engine/services/ads/AdUnit.h"

namespace engine {

// Stand-in for the mediation network's SDK, over the Mediation() network: one interstitial on
// request, rewarded videos kept loaded by the SDK itself, one banner, and an impression record
// with the revenue after every shown ad. Events arrive on the main thread (queued for the next
// frame). Process-wide, like the SDK; cleared on an engine reset.
class MediationSdk {
public:
    struct ImpressionData {
        std::string adNetwork;
        std::string adUnit;
        double revenue = 0;
    };
    struct Events {
        std::function<void()> rewardedOpened, rewardedClosed, rewardedGranted, rewardedClicked;
        std::function<void(const std::string&)> rewardedFailedToShow;
        std::function<void()> interstitialReady, interstitialClicked, interstitialOpened, interstitialClosed;
        std::function<void(const std::string&)> interstitialFailedToLoad, interstitialFailedToShow;
        std::function<void()> bannerClicked;
        std::function<void(const ImpressionData&)> impressionDataReady;
    };
    // Numbers of the network's banner positions.
    static constexpr int TOP = 1;
    static constexpr int BOTTOM = 2;

    static void Init(const std::string& appKey);
    static void StartAdQuality(const std::string& appKey);
    static bool IsInitialized();
    static Events& GetEvents();

    static void LoadBanner(int position);
    static void DisplayBanner();
    static void HideBanner();
    static void DestroyBanner();
    static void LoadInterstitial();
    static bool IsInterstitialReady();
    static void ShowInterstitial();
    static bool IsRewardedVideoAvailable();
    static void ShowRewardedVideo();
    static void OnApplicationPause(bool paused);
    static bool IsPaused();
};

}  // namespace engine
