/*
 * Offers a static SDK interface over the mediation network, keeping its ads, handlers and flags in
 * one resettable state. Each load creates a new AdUnit and wires its events to the game's handlers
 * before calling Load. Those wrappers look up the handler when the event arrives, so handlers may
 * be set or replaced after an ad was created. Rewarded ads renew themselves after closing or
 * failing, whereas interstitials and banners wait for a call.
 */
#include "engine/services/ads/MediationSdk.h"

#include "engine/core/Log.h"
#include "engine/core/ResetState.h"
#include "engine/services/ads/AdNetwork.h"
#include "engine/services/ads/AdScript.h"

namespace engine {
namespace {

struct State {
    bool initialized = false;
    bool paused = false;
    std::string appKey;
    MediationSdk::Events events;
    std::shared_ptr<AdUnit> interstitial, rewarded, banner;
    bool bannerTop = false;
};

State& Shared() { return ResetState<State>(); }

// Unit ids of the stand-in: scripts may answer each format apart.
std::string UnitId(const char* format) { return "mediation/" + std::string(format); }

// The impression record that follows every shown ad.
void ReportImpression(const std::shared_ptr<AdUnit>& ad, const char* format) {
    std::weak_ptr<AdUnit> weak = ad;
    // The format pointer is kept, not its text, so callers must pass a string that outlives the
    // ad, such as a literal. Micros become whole currency units: 2500 is reported as 0.0025.
    ad->events.paid = [format](int64_t micros, const std::string&) {
        if (auto handler = Shared().events.impressionDataReady)
            handler(MediationSdk::ImpressionData{"StandInNetwork", format, double(micros) / 1000000.0});
    };
}

// Replaces the current rewarded ad and starts its load. It can run from the old ad's own event
// because AdUnit delivers copies of the handlers, so dropping the old ad does not destroy the
// running one.
void LoadRewarded() {
    State& state = Shared();
    state.rewarded = AdNetwork::Mediation().Create(AdFormat::Rewarded, UnitId("rewarded"));
    auto& events = state.rewarded->events;
    events.opened = [] { if (auto h = Shared().events.rewardedOpened) h(); };
    events.earned = [] { if (auto h = Shared().events.rewardedGranted) h(); };
    events.clicked = [] { if (auto h = Shared().events.rewardedClicked) h(); };
    // The SDK keeps a rewarded video loaded by itself: a spent or failed one is replaced.
    events.closed = [] {
        // The game hears of the close before the replacement is created, so the ad it sees in its
        // handler is still the spent one.
        if (auto h = Shared().events.rewardedClosed) h();
        LoadRewarded();
    };
    events.failedToShow = [](const std::string& e) {
        if (auto h = Shared().events.rewardedFailedToShow) h(e);
        LoadRewarded();
    };
    events.failedToLoad = [](const std::string&) {
        // Tried again a little later, as the SDK does.
        AdNetwork::Mediation().Deliver([] { if (Shared().initialized) LoadRewarded(); });
    };
    ReportImpression(state.rewarded, "rewarded_video");
    state.rewarded->Load();
}

}  // namespace

// Each call starts a new rewarded load. The initialized flag must be set for failed loads to be
// retried.
void MediationSdk::Init(const std::string& appKey) {
    State& state = Shared();
    state.initialized = true;
    state.appKey = appKey;
    AdNetwork::Mediation().Initialize(nullptr);
    LoadRewarded();
}

void MediationSdk::StartAdQuality(const std::string&) { Log::Debug("Mediation: ad quality started"); }
bool MediationSdk::IsInitialized() { return Shared().initialized; }
MediationSdk::Events& MediationSdk::GetEvents() { return Shared().events; }

void MediationSdk::LoadBanner(int position) {
    State& state = Shared();
    // Dropping the reference alone would not withdraw the banner; Destroy clears its wanted flag
    // and updates the strips.
    if (state.banner) state.banner->Destroy();
    state.banner = AdNetwork::Mediation().Create(AdFormat::Banner, UnitId("banner"));
    state.banner->events.clicked = [] { if (auto h = Shared().events.bannerClicked) h(); };
    // Any value other than TOP means the bottom edge. The choice is kept until DisplayBanner
    // passes it on.
    state.bannerTop = position == TOP;
    state.banner->Load();
}

void MediationSdk::DisplayBanner() {
    // This may come before the load has finished, since the ad remembers that it is wanted and at
    // which edge.
    if (auto banner = Shared().banner) banner->ShowBanner(Shared().bannerTop ? AdBannerEdge::Top : AdBannerEdge::Bottom);
}

void MediationSdk::HideBanner() {
    if (auto banner = Shared().banner) banner->HideBanner();
}

void MediationSdk::DestroyBanner() {
    State& state = Shared();
    if (state.banner) state.banner->Destroy();
    state.banner = nullptr;
}

void MediationSdk::LoadInterstitial() {
    State& state = Shared();
    // A loaded or loading ad is kept, so repeated calls do not pile up requests; a failed or spent
    // one is replaced.
    if (state.interstitial && (state.interstitial->IsLoaded() ||
                               state.interstitial->GetState() == AdUnit::State::Loading))
        return;
    state.interstitial = AdNetwork::Mediation().Create(AdFormat::Interstitial, UnitId("interstitial"));
    auto& events = state.interstitial->events;
    events.loaded = [] { if (auto h = Shared().events.interstitialReady) h(); };
    events.failedToLoad = [](const std::string& e) { if (auto h = Shared().events.interstitialFailedToLoad) h(e); };
    events.opened = [] { if (auto h = Shared().events.interstitialOpened) h(); };
    events.closed = [] { if (auto h = Shared().events.interstitialClosed) h(); };
    events.clicked = [] { if (auto h = Shared().events.interstitialClicked) h(); };
    events.failedToShow = [](const std::string& e) { if (auto h = Shared().events.interstitialFailedToShow) h(e); };
    ReportImpression(state.interstitial, "interstitial");
    state.interstitial->Load();
}

bool MediationSdk::IsInterstitialReady() {
    auto& ad = Shared().interstitial;
    return ad && ad->IsLoaded();
}

void MediationSdk::ShowInterstitial() {
    // Without an ad nothing happens and no event comes; an ad that is not ready reports
    // interstitialFailedToShow.
    if (auto ad = Shared().interstitial) ad->Show();
}

bool MediationSdk::IsRewardedVideoAvailable() {
    auto& ad = Shared().rewarded;
    return ad && ad->IsLoaded();
}

void MediationSdk::ShowRewardedVideo() {
    if (auto ad = Shared().rewarded) ad->Show();
}

void MediationSdk::OnApplicationPause(bool paused) { Shared().paused = paused; }
bool MediationSdk::IsPaused() { return Shared().paused; }

}  // namespace engine
