#pragma once
#include <memory>
#include <string>

#include "GameTool/Resources/TollvarSettings.h"
#include "Services/Ads/AdCover.h"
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
// from impression to close or failure (listener volume 0, then 1; the clock held by the facade's
// AdCover, which gives back the time scale the game would have had rather than forcing 1, so a
// pause set before or during the ad outlasts it), the "ads" analytics
// events, the rewarded outcome 0.5 s of real time after the close, and the back-off after
// failures. All of it runs on the main thread.
//
// Every request is answered exactly once, whatever happens to the ad in between: a new request
// answers a still-pending older one of its kind with false first (a rewarded one waiting out its
// 0.5 s after the close gets its outcome at once), and a manager whose ad is gone or no longer
// loaded when the loading overlay ends answers false instead of showing nothing.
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
    // A closed rewarded ad whose outcome still waits out its 0.5 s answers now (the facade calls
    // it before a new request replaces the pending one).
    void DeliverClosedReward();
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
    // The closed rewarded ad's outcome, now (its 0.5 s wait cut short when a new request comes).
    void AnswerClosedReward();

    static float GameTime();
    static void StampAppOpen();
    // The listener goes quiet and the game's clock is held (AdCover) while the ad of that kind is
    // on screen; both come back when it leaves.
    static void Freeze(AdCover::Source kind, bool frozen);
    void TrackInter(Analytics::AnalyticID::MonetizationState state);
    void TrackReward(Analytics::AnalyticID::MonetizationState state);
    static int BackOff(int attempt, int cap) { return 1 << std::min(cap, attempt); }

private:
    AdCallback closedRewardCallback_;  // the closed rewarded ad's request, answered 0.5 s later
};

}  // namespace Tollvar
