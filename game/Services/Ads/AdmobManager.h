#pragma once
#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "Services/Ads/AdsManager.h"
#include "engine/services/ads/AdUnit.h"

namespace Tollvar {

// The first ad network: banner, interstitial and rewarded ads. Interstitial and rewarded loads
// walk the ordered ad-unit id list (the floor) before backing off. Its network delivers events on
// its own thread; every handler here only queues its work for the main thread.
class AdmobManager : public AdsManager {
public:
    bool showMediationDebugger = false;
    std::vector<std::string> bannerIDs = {"banner-0", "banner-1", "banner-2"};
    std::vector<std::string> interstitialIDs = {"inter-0", "inter-1", "inter-2"};
    std::vector<std::string> rewardVideoIDs = {"reward-0", "reward-1", "reward-2"};
    std::shared_ptr<engine::AdUnit> bannerView;
    std::shared_ptr<engine::AdUnit> interstitial;
    std::shared_ptr<engine::AdUnit> rewardedAd;
    BannerPosition bannerPositionEditor = BannerPosition::Bottom;
    bool isShowingBanner = false;
    bool startAds = false;
    int currentInterIndexID = 0;
    int currentRewardIndexID = 0;

    void Init(const ApiInfor& info) override;
    void ShowAdsBanner(BannerPosition position, LocationTracking place, const AnalyticMap* extras) override;
    void HideAdsBanner() override;
    void ShowAdsReward(AdCallback callback, LocationTracking place, const AnalyticMap* extras) override;
    bool IsRewardAdReady() override;
    void LoadRewardAd() override;
    void ShowAdsInterstitial(AdCallback callback, LocationTracking place, const AnalyticMap* extras) override;
    bool IsInterAdReady() override;
    // Loads an interstitial at the current id (after a close, the next one is loaded at once).
    void LoadInterstitial() override;

    // Paid event values: micros / 1,000,000.
    static double RevenueValue(int64_t micros) { return double(micros) / 1000000.0; }

private:
    void LoadAds();
    void RequestInterstitial();
    void ReloadInterAd();
    void FreshLoadReward();
    void LoadBanner();
    // The last index the walk may use: three steps at most, within the list.
    static int LastWalkIndex(const std::vector<std::string>& ids) { return std::min(3, int(ids.size()) - 1); }
    void ReportRevenue(const std::string& event, const std::string& format, int64_t micros, const std::string& currency);
    // A queue into the main thread for network-thread handlers: the work is dropped if this
    // manager is gone by then. Made on the main thread; safe to call from any thread.
    using MainQueue = std::function<void(std::function<void(AdmobManager&)>)>;
    MainQueue OnMain();
    // The loading overlay, then the ad of that format that is current by then.
    void ShowWithLoading(engine::AdFormat format);
    void ShowCurrent(engine::AdFormat format);

    bool bannerWanted_ = false;
    int bannerRetry_ = 0;
};

}  // namespace Tollvar
