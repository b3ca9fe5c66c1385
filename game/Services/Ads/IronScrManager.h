#pragma once
#include "Services/Ads/AdsManager.h"
#include "engine/services/ads/MediationSdk.h"

namespace Tollvar {

// The mediation network's ad manager: maps the network's events onto the base's shared
// operations. The network mediates (no id walk) and keeps rewarded videos loaded itself; its
// events arrive on the main thread.
class IronScrManager : public AdsManager {
public:
    void Init(const ApiInfor& info) override;
    void ShowAdsBanner(BannerPosition position, LocationTracking place, const AnalyticMap* extras) override;
    void HideAdsBanner() override;
    void ShowAdsReward(AdCallback callback, LocationTracking place, const AnalyticMap* extras) override;
    bool IsRewardAdReady() override;
    void ShowAdsInterstitial(AdCallback callback, LocationTracking place, const AnalyticMap* extras) override;
    bool IsInterAdReady() override;
    void LoadInterstitial() override;

    bool IsRewardLoaded() { return IsRewardAdReady(); }
    static int AdapterBannerPosition(BannerPosition position) {
        return position == BannerPosition::Top ? engine::MediationSdk::TOP : engine::MediationSdk::BOTTOM;
    }
    void BannerAdClickedEvent();
    void ImpressionSuccessEvent(const engine::MediationSdk::ImpressionData& data);

protected:
    void OnApplicationPause(bool paused) override;

private:
    void HookEvents();
};

}  // namespace Tollvar
