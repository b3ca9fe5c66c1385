/*
 * Drives banners, interstitials and rewarded videos through the mediation SDK. Init starts the
 * SDK, requests the first banner and interstitial, and hooks the SDK's events to the handler
 * methods. A full-screen request is stored first and then either answered with false at once or
 * passed as a function to the loading overlay, which is why readiness is tested again just before
 * the show. What happens to the ad afterwards arrives through the hooked events.
 */
#include "Services/Ads/IronScrManager.h"

#include "GameTool/Events/EventDispatcher.h"
#include "GameTool/Screens/ToastMgr.h"
#include "Services/Ads/AdRevenue.h"
#include "Services/Ads/AppOpenAdManager.h"
#include "Services/Analytics/TrackingManager.h"
#include "Services/Api/API.h"
#include "engine/core/Log.h"

namespace Tollvar {

using Analytics::TrackingManager;
using engine::MediationSdk;
using namespace Analytics::AnalyticID;

void IronScrManager::Init(const ApiInfor&) {
    tollvarSettings = TollvarSettings::Load();
    MediationSdk::Init(tollvarSettings->irsAppKey);
    MediationSdk::LoadBanner(AdapterBannerPosition(mBannerPosition));
    LoadInterstitial();
    HookEvents();
    MediationSdk::StartAdQuality(tollvarSettings->irsAppKey);
}

// Binds each SDK event to a method of this manager. Every handler tests its Ref first, so an event
// that arrives after the manager is destroyed is ignored.
void IronScrManager::HookEvents() {
    // The SDK delivers on the main thread; handlers are dropped with this manager.
    engine::Ref<IronScrManager> self(this);
    // Wraps a method without arguments as a handler. Events that carry an argument need their own
    // lambda; the failure ones drop the error text, as their methods take none.
    auto call = [self](void (IronScrManager::*method)()) {
        return [self, method] {
            if (self != nullptr) (self.Get()->*method)();
        };
    };
    auto& events = MediationSdk::GetEvents();
    events.rewardedOpened = call(&IronScrManager::RewardAdImpressionEvent);
    events.rewardedClosed = call(&IronScrManager::RewardAdCloseEvent);
    events.rewardedGranted = call(&IronScrManager::RewardAdRewardedEvent);
    events.rewardedFailedToShow = [self](const std::string&) {
        if (self != nullptr) self.Get()->RewardAdShowFailedEvent();
    };
    events.rewardedClicked = call(&IronScrManager::RewardAdClickedEvent);
    events.interstitialReady = call(&IronScrManager::InterAdLoadedEvent);
    events.interstitialFailedToLoad = [self](const std::string&) {
        if (self != nullptr) self.Get()->InterAdLoadFailEvent();
    };
    events.interstitialClicked = call(&IronScrManager::InterAdClickEvent);
    events.interstitialOpened = call(&IronScrManager::InterAdImpressionEvent);
    events.interstitialFailedToShow = [self](const std::string&) {
        if (self != nullptr) self.Get()->InterAdShowFailEvent();
    };
    events.interstitialClosed = call(&IronScrManager::InterAdCloseEvent);
    events.bannerClicked = call(&IronScrManager::BannerAdClickedEvent);
    events.impressionDataReady = [self](const MediationSdk::ImpressionData& data) {
        if (self != nullptr) self.Get()->ImpressionSuccessEvent(data);
    };
}

void IronScrManager::ShowAdsBanner(BannerPosition position, LocationTracking place, const AnalyticMap* extras) {
    // The position is given to the SDK when a banner is loaded, so a change means destroying and
    // loading again. The enum values themselves are compared: going from TopLeft to Bottom
    // reloads, although AdapterBannerPosition maps both to BOTTOM.
    if (position != mBannerPosition) {
        MediationSdk::DestroyBanner();
        mBannerPosition = position;
        MediationSdk::LoadBanner(AdapterBannerPosition(position));
    }
    // Copied because a click can come long after this call, when the caller's map may be gone.
    // Null extras clear those of the previous banner.
    bannerDictTracking = extras ? *extras : AnalyticMap{};
    mBannerPlaceID = place;
    MediationSdk::DisplayBanner();
    API::IsBannerShowing = true;
}

void IronScrManager::HideAdsBanner() {
    MediationSdk::HideBanner();
    // The payload is a bool inside std::any, so listeners must cast it to exactly bool.
    GameTool::EventDispatcher::PostEvent(GameTool::EventID::BannerShowing, this, std::any(false));
}

// Reports the place and extras of the latest ShowAdsBanner call, since the click event brings none
// of its own.
void IronScrManager::BannerAdClickedEvent() {
    if (TrackingManager::IsInstanceValid())
        TrackingManager::Instance()->TrackAds(AdsType::banner, MonetizationState::click, mBannerPlaceID,
                                              &bannerDictTracking);
}

void IronScrManager::LoadInterstitial() {
    engine::Log::Debug("LoadInter");
    MediationSdk::LoadInterstitial();
}

// Two separate conditions: the SDK holds an ad, and the base allows a full-screen ad now. A false
// result therefore does not prove that nothing is loaded.
bool IronScrManager::IsInterAdReady() { return MediationSdk::IsInterstitialReady() && CanShowFull(); }

void IronScrManager::ShowAdsInterstitial(AdCallback callback, LocationTracking place, const AnalyticMap* extras) {
    // Stored before any test, so that AnswerInter has a request to answer on every path. The
    // request is also tracked before the test, which counts those that end without an ad.
    StoreInterRequest(std::move(callback), place, extras);
    TrackInter(MonetizationState::request);
    if (!IsInterAdReady()) {
        AnswerInter(false);
        LoadInterstitial();
        return;
    }
    // The overlay may run the function later, so it holds a Ref and checks it rather than relying
    // on this.
    engine::Ref<IronScrManager> self(this);
    auto show = [self] {
        // Only the SDK's readiness is tested again below; CanShowFull was settled when the request
        // was made.
        if (self == nullptr) return;
        // The interstitial may have gone while the overlay showed: the request still gets its answer.
        if (!MediationSdk::IsInterstitialReady()) {
            self->AnswerInter(false);
            self->LoadInterstitial();
            return;
        }
        // Done before the show: the player's return from this ad counts as a return to the
        // foreground, and within 20 s of this stamp AppOpenAdManager shows nothing.
        if (AppOpenAdManager::IsInstanceValid()) AppOpenAdManager::Instance()->ResetTimeShowAds();
        if (TrackingManager::IsInstanceValid()) TrackingManager::Instance()->ShowAdsEvent(2);
        MediationSdk::ShowInterstitial();
        self.Get()->LoadInterstitial();
    };
    // Without an API instance there is no overlay, and the ad is shown at once.
    if (API::IsInstanceValid())
        API::Instance()->ShowLoading(show);
    else
        show();
}

bool IronScrManager::IsRewardAdReady() { return MediationSdk::IsRewardedVideoAvailable(); }

void IronScrManager::ShowAdsReward(AdCallback callback, LocationTracking place, const AnalyticMap* extras) {
    StoreRewardRequest(std::move(callback), place, extras);
    // Reset for each request, so a reward granted for an earlier video does not carry over to this
    // one.
    mHaveRewarded = false;
    if (!IsRewardAdReady()) {
        if (GameTool::ToastMgr::IsInstanceValid())
            GameTool::ToastMgr::Instance()->Show("Video Ads are unavailable at the moment");
        // No load is requested here, unlike for interstitials, because the network refills
        // rewarded videos by itself.
        AnswerReward(false);
        return;
    }
    engine::Ref<IronScrManager> self(this);
    auto show = [self] {
        if (self == nullptr) return;
        // The video may have become unavailable behind the overlay. The player then sees the same
        // message and the stored request is still answered.
        if (!MediationSdk::IsRewardedVideoAvailable()) {
            if (GameTool::ToastMgr::IsInstanceValid())
                GameTool::ToastMgr::Instance()->Show("Video Ads are unavailable at the moment");
            self->AnswerReward(false);
            return;
        }
        if (AppOpenAdManager::IsInstanceValid()) AppOpenAdManager::Instance()->ResetTimeShowAds();
        if (TrackingManager::IsInstanceValid()) TrackingManager::Instance()->ShowAdsEvent(3);
        MediationSdk::ShowRewardedVideo();
    };
    if (API::IsInstanceValid())
        API::Instance()->ShowLoading(show);
    else
        show();
}

void IronScrManager::ImpressionSuccessEvent(const MediationSdk::ImpressionData& data) {
    // One parameter set serves all three events below. The revenue is passed on unscaled, whereas
    // AppOpenAdManager has to convert from millionths.
    engine::AnalyticsParams params = {engine::AnalyticsParam::Text("ad_platform", "ironsource"),
                                      engine::AnalyticsParam::Text("ad_source", data.adNetwork),
                                      engine::AnalyticsParam::Text("ad_format", data.adUnit),
                                      engine::AnalyticsParam::Text("currency", "USD"),
                                      engine::AnalyticsParam::Double("value", data.revenue)};
    for (const char* event : {"mendiation_revenue", "game_revenue", "ad_impression"}) AdRevenue::SendStraight(event, params);
    if (TrackingManager::IsInstanceValid())
        TrackingManager::Instance()->TrackAfRevenue(
            "ironsource", AdRevenue::kMediationIronSource, data.revenue,
            {{"ad_platform", "ironsource"}, {"ad_unit", data.adUnit}, {"ad_network", data.adNetwork}});
}

void IronScrManager::OnApplicationPause(bool paused) { MediationSdk::OnApplicationPause(paused); }

}  // namespace Tollvar
