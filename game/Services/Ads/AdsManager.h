#pragma once
#include <memory>
#include <string>

#include "GameTool/Resources/TollvarSettings.h"
#include "Services/Ads/AdRequest.h"
#include "Services/Ads/BannerPosition.h"
#include "Services/Api/ApiInfor.h"
#include "engine/core/Behaviour.h"
#include "engine/time/Routine.h"

namespace Tollvar {

enum class LogType { Debug = 0, Warning = 1, Error = 2 };

// Base of the interchangeable ad networks behind the services facade. The facade calls only the
// virtual operations (the base does nothing and reports no ad ready); a manager answers every
// interstitial and rewarded callback exactly once. The base implements, once for every network,
// what happens around a full-screen ad: the interstitial interval (game time), freezing the game
// (time scale and listener volume 0) from impression to close or failure, the "ads" analytics
// events, the rewarded outcome 0.5 s of real time after the close, and the back-off after
// failures. All of it runs on the main thread.
class AdsManager : public engine::Behaviour {
public:
    virtual void Init(const ApiInfor& info) {}
    virtual void ShowAdsBanner(BannerPosition position, LocationTracking place, const AnalyticMap* extras) {}
    virtual void HideAdsBanner() {}
    virtual void ShowAdsReward(AdCallback callback, LocationTracking place, const AnalyticMap* extras) {}
    virtual bool IsRewardAdReady() { return false; }
    virtual void LoadRewardAd() {}
    virtual void ShowAdsInterstitial(AdCallback callback, LocationTracking place, const AnalyticMap* extras) {}
    virtual bool IsInterAdReady() { return false; }
    virtual void LoadInterstitial() {}

    // Game time since the last interstitial impression is at least the live InterstitialInterval.
    bool CanShowFull() const;

    void InterAdImpressionEvent();
    void InterAdCloseEvent();
    void InterAdLoadedEvent();
    void InterAdLoadFailEvent();
    void InterAdShowFailEvent();
    void InterAdClickEvent();
    void RewardAdImpressionEvent();
    void RewardAdRewardedEvent();
    void RewardAdCloseEvent();
    void RewardAdShowFailedEvent();
    void RewardAdClickedEvent();
    engine::Routine CheckRewardAds();
    static void AdsLog(const std::string& text, LogType type = LogType::Debug);

    std::shared_ptr<const TollvarSettings> tollvarSettings;
    AdCallback mInterstitialAdCallback;
    AdCallback mRewardedAdCallback;
    BannerPosition mBannerPosition = BannerPosition::Bottom;
    float _lastTimeShowInterstitial = 0;
    int retryAttempt = 0;
    int retryAttempt2 = 0;
    LocationTracking mInterPlaceID = LocationTracking::none;
    AnalyticMap interDictTracking;
    bool mHaveRewarded = false;
    LocationTracking mRewardPlaceID = LocationTracking::none;
    AnalyticMap rewardDictTracking;
    std::string isAdaptiveBanner = "true";
    LocationTracking mBannerPlaceID = LocationTracking::none;
    AnalyticMap bannerDictTracking;

    // Set by the facade before Init: without the player's consent ads are non-personalised.
    bool nonPersonalizedAds = false;

protected:
    void Start() override;
    // Stores one request's callback, placement and extras (a new one replaces the pending one).
    void StoreInterRequest(AdCallback callback, LocationTracking place, const AnalyticMap* extras);
    void StoreRewardRequest(AdCallback callback, LocationTracking place, const AnalyticMap* extras);
    // Runs the pending callback of that kind once, clearing it first.
    void AnswerInter(bool flag);
    void AnswerReward(bool flag);
    static float GameTime();
    static void StampAppOpen();
    static void Freeze(bool frozen);
    void TrackInter(Analytics::AnalyticID::MonetizationState state);
    void TrackReward(Analytics::AnalyticID::MonetizationState state);
    static int BackOff(int attempt, int cap) { return 1 << std::min(cap, attempt); }
};

}  // namespace Tollvar
