/*
 * Takes one ad unit per format through load, show and answer. Init reads the settings and starts
 * the network, whose completion leads to LoadAds. Unit events are queued to the main thread, where
 * they update the manager's state, report, or schedule another load. A full-screen request first
 * stores its callback, then either passes through the loading overlay to ShowCurrent or is
 * answered false. Failed interstitial and rewarded loads step through the id list before the wait
 * grows by powers of two. The banner has its own path, steered by bannerWanted_.
 */
#include "Services/Ads/AdmobManager.h"

#include "GameTool/Events/EventDispatcher.h"
#include "GameTool/Screens/ToastMgr.h"
#include "Services/Ads/AdRevenue.h"
#include "Services/Ads/AppOpenAdManager.h"
#include "Services/Analytics/TrackingManager.h"
#include "Services/Api/API.h"
#include "engine/services/ads/AdNetwork.h"
#include "engine/time/MainThreadDispatcher.h"

namespace Tollvar {

using Analytics::TrackingManager;
using engine::AdFormat;
using engine::AdNetwork;

namespace {
// The placement's enum name becomes the value stored under the given key. Without a tracking
// manager the event is dropped.
void TrackPlacement(const std::string& event, const std::string& key, LocationTracking place) {
    if (!TrackingManager::IsInstanceValid()) return;
    AnalyticMap map = {{key, engine::EnumName(place)}};
    TrackingManager::Instance()->TrackEvent(event, &map);
}
}  // namespace

AdmobManager::MainQueue AdmobManager::OnMain() {
    engine::Ref<AdmobManager> self(this);
    return [self](std::function<void(AdmobManager&)> work) {
        // The null test runs inside the queued work, not when it is queued, because the manager
        // may go away between the two.
        engine::MainThreadDispatcher::Enqueue(self, [self, work = std::move(work)] {
            if (self != nullptr) work(*self.Get());
        });
    };
}

void AdmobManager::Init(const ApiInfor&) {
    tollvarSettings = TollvarSettings::Load();
    // The queue is made here, before the network can call back, so that the completion handler
    // only copies it and does not touch the manager on another thread.
    auto main = OnMain();
    AdNetwork::Mobile().Initialize([main] { main([](AdmobManager& m) { m.LoadAds(); }); });
}

void AdmobManager::LoadAds() {
    // The ids from the settings replace the built-in lists, so both walks start again at index 0.
    // A format with an empty list is not loaded.
    bannerIDs = tollvarSettings->admobBannerID;
    interstitialIDs = tollvarSettings->admobInterstitialID;
    rewardVideoIDs = tollvarSettings->admobRewardVideoID;
    currentInterIndexID = 0;
    currentRewardIndexID = 0;
    if (!interstitialIDs.empty()) RequestInterstitial();
    if (!rewardVideoIDs.empty()) LoadRewardAd();
    if (AppOpenAdManager::IsInstanceValid()) AppOpenAdManager::Instance()->LoadAd();
}

// ---- interstitial ----

void AdmobManager::LoadInterstitial() {
    if (!interstitialIDs.empty()) RequestInterstitial();
}

void AdmobManager::RequestInterstitial() {
    // This check has to come before the clamp: LastWalkIndex gives -1 for an empty list, and
    // std::clamp needs an upper bound that is not below the lower one.
    if (interstitialIDs.empty()) return;
    currentInterIndexID = std::clamp(currentInterIndexID, 0, LastWalkIndex(interstitialIDs));
    if (interstitial) interstitial->Destroy();
    interstitial = AdNetwork::Mobile().Create(AdFormat::Interstitial, interstitialIDs[currentInterIndexID]);
    auto main = OnMain();
    auto& events = interstitial->events;
    // A successful load ends the walk, so the next request starts again from the first id with no
    // back-off counted.
    events.loaded = [main] {
        main([](AdmobManager& m) {
            m.retryAttempt = 0;
            m.currentInterIndexID = 0;
            AdsLog("HandleAdLoaded event received");
        });
    };
    events.failedToLoad = [main](const std::string& error) {
        main([error](AdmobManager& m) {
            m.ReloadInterAd();
            TrackPlacement("InterstitialAd", "AdLoadFailed", m.mInterPlaceID);
            AdsLog("HandleOnAdFailedToLoad event received with message: " + error);
        });
    };
    // These two go to the shared handlers of the base: opened freezes the game and starts the
    // interval, closed unfreezes it, loads the next ad and answers true.
    events.opened = [main] { main([](AdmobManager& m) { m.InterAdImpressionEvent(); }); };
    events.closed = [main] { main([](AdmobManager& m) { m.InterAdCloseEvent(); }); };
    events.failedToShow = [main](const std::string& error) {
        main([error](AdmobManager& m) {
            TrackPlacement("InterstitialAd", "AdFailedToDisplay", m.mInterPlaceID);
            m.ReloadInterAd();
            // The game was frozen for the ad: give back the time scale and the volume.
            Freeze(AdCover::Interstitial, false);
            // Answered after the unfreeze, so the callback runs with the held clock already
            // released.
            m.AnswerInter(false);
            AdsLog("HandleOnAdFailedToShow event received with message: " + error);
        });
    };
    events.paid = [main](int64_t micros, const std::string& currency) {
        main([micros, currency](AdmobManager& m) {
            m.ReportRevenue("game_revenue", "interstitial", micros, currency);
            AdsLog("HandleOnAdRevenuePaidEvent event received: " + std::to_string(RevenueValue(micros)));
        });
    };
    interstitial->Load();
}

// Schedules the next attempt. With 3 ids, failures at index 0 and 1 each move on by one after 1 s;
// a failure at index 2 goes back to 0, raises retryAttempt to 1 and waits 2 s. Further failed
// rounds wait 4 s, 8 s and so on up to 64 s, until a load or an impression resets the count.
void AdmobManager::ReloadInterAd() {
    // Drops an attempt that is already scheduled, so repeated calls leave one timer rather than
    // several.
    CancelInvoke("RequestInterstitial");
    if (interstitialIDs.empty()) return;
    float delay;
    if (currentInterIndexID < LastWalkIndex(interstitialIDs)) {
        currentInterIndexID += 1;
        delay = 1;
    } else {
        retryAttempt += 1;
        currentInterIndexID = 0;
        delay = float(BackOff(retryAttempt, 6));
    }
    Invoke("RequestInterstitial", delay, [this] { RequestInterstitial(); });
}

bool AdmobManager::IsInterAdReady() { return interstitial && interstitial->IsLoaded() && CanShowFull(); }

void AdmobManager::ShowWithLoading(AdFormat format) {
    engine::Ref<AdmobManager> self(this);
    // Only the format is captured, not the unit: a reload may replace the unit while the overlay
    // runs, and ShowCurrent looks up the one that is current at the end.
    auto show = [self, format] {
        if (self != nullptr) self->ShowCurrent(format);
    };
    if (API::IsInstanceValid()) {
        auto api = API::Instance();
        api->StartRoutine(api->OnShowLoading(show));
    } else {
        // Without the services facade there is no overlay to wait for, so the ad is shown at once.
        show();
    }
}

void AdmobManager::ShowCurrent(AdFormat format) {
    bool inter = format == AdFormat::Interstitial;
    const std::shared_ptr<engine::AdUnit>& ad = inter ? interstitial : rewardedAd;
    // Already on screen for an earlier overlay: its close answers the pending request.
    if (ad && ad->GetState() == engine::AdUnit::State::Showing) return;
    // From here the pending request is left to the unit's events: closed answers it, or
    // failedToShow does.
    if (ad && ad->IsLoaded()) {
        StampAppOpen();
        ad->Show();
        return;
    }
    // The ad went away behind the overlay (replaced by a reload, destroyed, spent): the request
    // still gets its answer. A load under way is left to finish.
    bool loading = ad && ad->GetState() == engine::AdUnit::State::Loading;
    AdsLog("AdmobManager: the ad to show is gone; the request is answered false", LogType::Warning);
    if (inter) {
        // The loading state was read before this answer because the callback may place a new
        // request and so change the unit.
        AnswerInter(false);
        if (!loading) ReloadInterAd();
        return;
    }
    if (!loading) FreshLoadReward();
    if (GameTool::ToastMgr::IsInstanceValid())
        GameTool::ToastMgr::Instance()->Show("Video Ads is unavailable at the moment");
    AnswerReward(false);
}

void AdmobManager::ShowAdsInterstitial(AdCallback callback, LocationTracking place, const AnalyticMap* extras) {
    // Stored before any check, so that each path below has a callback to answer and the failure
    // events carry this placement.
    StoreInterRequest(std::move(callback), place, extras);
    TrackPlacement("InterstitialAd", "AdRequest", place);
    if (IsInterAdReady()) {
        ShowWithLoading(AdFormat::Interstitial);
        return;
    }
    // IsInterAdReady is also false for a loaded ad inside the interval. With an interval of 30 s
    // and the last impression 10 s ago, the request is answered false but the ad stays. The state
    // is read before the answer, whose callback may change it.
    bool loadedButTooSoon = interstitial && interstitial->IsLoaded();
    AnswerInter(false);
    // A loaded ad that only waits for the interval is kept for the next request.
    if (!loadedButTooSoon) ReloadInterAd();
}

// ---- rewarded ----

void AdmobManager::LoadRewardAd() {
    // Same rule as for interstitials: an empty list must leave before the clamp.
    if (rewardVideoIDs.empty()) return;
    currentRewardIndexID = std::clamp(currentRewardIndexID, 0, LastWalkIndex(rewardVideoIDs));
    if (rewardedAd) rewardedAd->Destroy();
    rewardedAd = AdNetwork::Mobile().Create(AdFormat::Rewarded, rewardVideoIDs[currentRewardIndexID]);
    auto main = OnMain();
    auto& events = rewardedAd->events;
    events.loaded = [main] {
        main([](AdmobManager& m) {
            m.retryAttempt2 = 0;
            m.currentRewardIndexID = 0;
            AdsLog("HandleRewardedAdLoaded event received");
        });
    };
    events.failedToLoad = [main](const std::string& error) {
        main([error](AdmobManager& m) {
            TrackPlacement("RewardVideoAd", "AdLoadFailed", m.mRewardPlaceID);
            m.FreshLoadReward();
            AdsLog("HandleRewardedAdFailedToLoad event received with message: " + error);
        });
    };
    events.opened = [main] { main([](AdmobManager& m) { m.RewardAdImpressionEvent(); }); };
    events.failedToShow = [main](const std::string&) { main([](AdmobManager& m) { m.RewardAdShowFailedEvent(); }); };
    events.closed = [main] { main([](AdmobManager& m) { m.RewardAdCloseEvent(); }); };
    // Only marks the reward as earned; the callback is run after the close, by CheckRewardAds or
    // by a newer request.
    events.earned = [main] { main([](AdmobManager& m) { m.RewardAdRewardedEvent(); }); };
    events.paid = [main](int64_t micros, const std::string& currency) {
        main([micros, currency](AdmobManager& m) { m.ReportRevenue("applovin_revenue", "rewardads", micros, currency); });
    };
    rewardedAd->Load();
}

// The rewarded walk, with its own index and counter. With 3 ids the waits are 1 s, 1 s and 2 s in
// the first round, then 1 s, 1 s and 4 s; the last wait of a round stops growing at 16 s.
void AdmobManager::FreshLoadReward() {
    // The base uses the same timer name after a failure to show, so that retry is replaced as
    // well.
    CancelInvoke("LoadRewardAd");
    if (rewardVideoIDs.empty()) return;
    float delay;
    if (currentRewardIndexID < LastWalkIndex(rewardVideoIDs)) {
        currentRewardIndexID += 1;
        delay = 1;
    } else {
        currentRewardIndexID = 0;
        retryAttempt2 += 1;
        delay = float(BackOff(retryAttempt2, 4));
    }
    Invoke("LoadRewardAd", delay, [this] { LoadRewardAd(); });
}

bool AdmobManager::IsRewardAdReady() { return rewardedAd && rewardedAd->IsLoaded(); }

void AdmobManager::ShowAdsReward(AdCallback callback, LocationTracking place, const AnalyticMap* extras) {
    StoreRewardRequest(std::move(callback), place, extras);
    // Must follow StoreRewardRequest, which may still deliver the outcome of a closed ad from this
    // flag. Cleared earlier, it would turn a reward already earned into false.
    mHaveRewarded = false;
    if (IsRewardAdReady()) {
        ShowWithLoading(AdFormat::Rewarded);
        return;
    }
    FreshLoadReward();
    if (GameTool::ToastMgr::IsInstanceValid())
        GameTool::ToastMgr::Instance()->Show("Video Ads is unavailable at the moment");
    AnswerReward(false);
}

// ---- banner ----

void AdmobManager::ShowAdsBanner(BannerPosition position, LocationTracking place, const AnalyticMap* extras) {
    mBannerPosition = position;
    mBannerPlaceID = place;
    bannerDictTracking = extras ? *extras : AnalyticMap{};
    // Set before loading, because LoadBanner creates nothing while no banner is wanted.
    bannerWanted_ = true;
    LoadBanner();
}

void AdmobManager::LoadBanner() {
    // A direct call takes the place of a waiting retry, which would otherwise destroy the new
    // banner and load again.
    CancelInvoke("LoadBanner");
    if (bannerView) bannerView->Destroy();
    bannerView = nullptr;
    if (!bannerWanted_) return;
    if (bannerIDs.empty()) {
        AdsLog("AdmobManager: no banner id, no banner", LogType::Warning);
        return;
    }
    // Only the first id is used; the banner does not walk the list.
    bannerView = AdNetwork::Mobile().Create(AdFormat::Banner, bannerIDs[0]);
    auto edge = mBannerPosition == BannerPosition::Top ? engine::AdBannerEdge::Top : engine::AdBannerEdge::Bottom;
    auto main = OnMain();
    // The handler is stored inside the unit itself, so a shared pointer captured there would keep
    // the unit alive for good. The weak one also lets the handler tell whether its banner is still
    // the current one.
    std::weak_ptr<engine::AdUnit> weak = bannerView;
    auto& events = bannerView->events;
    events.loaded = [main, weak, edge] {
        main([weak, edge](AdmobManager& m) {
            auto banner = weak.lock();
            // A banner that arrives after the hide (or after a newer request) is not shown.
            if (!m.bannerWanted_ || !banner || banner != m.bannerView) return;
            AdsLog("HandleAdLoaded event received");
            m.bannerRetry_ = 0;
            // Set before the event is posted, so listeners that read the flag see the new value.
            API::IsBannerShowing = true;
            GameTool::EventDispatcher::PostEvent(GameTool::EventID::BannerShowing, &m, std::any(true));
            m.isShowingBanner = true;
            banner->ShowBanner(edge);
        });
    };
    events.failedToLoad = [main](const std::string& error) {
        main([error](AdmobManager& m) {
            TrackPlacement("BannerAd", "AdLoadFailed", m.mBannerPlaceID);
            AdsLog("HandleFailedToReceiveAd event received with message: " + error);
            if (!m.bannerWanted_) return;
            // Counted before the wait is computed: the first failure waits 2 s, then 4, 8 and 16
            // s, which is the limit.
            m.bannerRetry_ += 1;
            m.Invoke("LoadBanner", float(BackOff(m.bannerRetry_, 4)), [&m] { m.LoadBanner(); });
        });
    };
    events.opened = [main] { main([](AdmobManager&) { AdsLog("HandleAdOpened event received"); }); };
    events.closed = [main] {
        main([](AdmobManager& m) {
            AdsLog("HandleAdClosed event received");
            m.isShowingBanner = false;
        });
    };
    events.paid = [main](int64_t micros, const std::string& currency) {
        main([micros, currency](AdmobManager& m) { m.ReportRevenue("applovin_revenue", "banner", micros, currency); });
    };
    bannerView->Load();
}

// The unit is hidden but kept; the next LoadBanner destroys it. Clearing bannerWanted_ makes a
// load that finishes later stay off screen and stops further retries.
void AdmobManager::HideAdsBanner() {
    API::IsBannerShowing = false;
    GameTool::EventDispatcher::PostEvent(GameTool::EventID::BannerShowing, this, std::any(false));
    bannerWanted_ = false;
    CancelInvoke("LoadBanner");
    if (bannerView) bannerView->HideBanner();
    isShowingBanner = false;
}

void AdmobManager::ReportRevenue(const std::string& event, const std::string& format, int64_t micros,
                                 const std::string& currency) {
    // For example, 2500 micros are reported as 0.0025 in the given currency.
    double value = RevenueValue(micros);
    AdRevenue::SendStraight(event, {engine::AnalyticsParam::Text("ad_platform", "admod"),
                                    engine::AnalyticsParam::Text("ad_format", format),
                                    engine::AnalyticsParam::Text("currency", currency),
                                    engine::AnalyticsParam::Double("value", value)});
    if (TrackingManager::IsInstanceValid())
        TrackingManager::Instance()->TrackAfRevenue("admod", AdRevenue::kMediationIronSource, value,
                                                    {{"ad_platform", "admod"}});
}

}  // namespace Tollvar
