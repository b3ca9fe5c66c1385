#pragma once
#include "Services/Ads/AdRequest.h"
#include "Services/Ads/BannerPosition.h"
#include "Services/Api/ApiInfor.h"
#include "engine/core/Behaviour.h"

namespace Tollvar {

// Base of the interchangeable ad networks behind the services facade. The facade calls only
// these operations; a manager must answer every interstitial and rewarded callback exactly once.
// The base does nothing and reports no ad ready.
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

    // Set by the facade before Init: without the player's consent ads are requested
    // non-personalised.
    bool nonPersonalizedAds = false;
};

}  // namespace Tollvar
