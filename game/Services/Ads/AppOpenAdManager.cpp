/*
 * Keeps one app-open ad ready and puts it on screen at launch or when the player returns. Start
 * runs the splash timer and the network start side by side. LoadAd then tries ad-unit ids in turn
 * through LoadAt, and the loaded ad waits in ad until ShowAdIfAvailable presents it. Closing or a
 * failed show drops that ad and starts the next load. The ad's callbacks reach the manager's state
 * only through the queue from OnMain, so they change its flags on the main thread.
 */
#include "Services/Ads/AppOpenAdManager.h"

#include <algorithm>

#include "Services/Ads/AdRevenue.h"
#include "Services/Analytics/TrackingManager.h"
#include "Services/Api/API.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/services/ads/AdNetwork.h"
#include "engine/storage/Preferences.h"
#include "engine/time/MainThreadDispatcher.h"
#include "engine/time/Time.h"

namespace Tollvar {

using engine::AdFormat;
using engine::AdNetwork;

namespace {
constexpr auto kMaxAdAge = std::chrono::hours(4);
constexpr float kQuietAfterAd = 20;
// Caps a walk at indices 0 to 2: with the four default ids, appopen-3 is not requested.
constexpr size_t kWalkLength = 3;
float GameTime() { return float(engine::Time::Now()); }
}  // namespace

// Builds a function that passes work to the main thread together with a Ref to this manager. The
// Ref is tested when the work runs, not when it is queued, so a callback that arrives after the
// manager has gone does nothing.
AppOpenAdManager::MainQueue AppOpenAdManager::OnMain() {
    engine::Ref<AppOpenAdManager> self(this);
    return [self](std::function<void(AppOpenAdManager&)> work) {
        engine::MainThreadDispatcher::Enqueue(self, [self, work = std::move(work)] {
            if (self != nullptr) work(*self.Get());
        });
    };
}

bool AppOpenAdManager::SkipFirstAds() const { return engine::Preferences::GetInt("SkipFirstAds", 0) == 1; }
void AppOpenAdManager::SetSkipFirstAds(bool value) { engine::Preferences::SetInt("SkipFirstAds", value ? 1 : 0); }

// The comparison is strict: an ad loaded at 10:00 still counts at 13:59 but no longer at 14:00. An
// expired ad counts as none, so LoadAd may replace it.
bool AppOpenAdManager::IsAdAvailable() const { return ad && utcNow() - loadTime < kMaxAdAge; }

void AppOpenAdManager::Start() {
    if (IsDuplicate()) return;
    orientation = "Portrait";
    tollvarSettings = TollvarSettings::Load();
    adUnitIds = tollvarSettings->admobAppOpenID;
    StartRoutine("SplashLimit", SplashLimit());
    // With skipAdOnFirstSession set, the first launch finds the stored flag unset, saves it and
    // marks the splash as already shown. Later launches read 1 and keep their splash.
    if (skipAdOnFirstSession && !SkipFirstAds()) {
        SetSkipFirstAds(true);
        splAdsShowed = true;
    }
    StartRoutine("StartNetwork", StartNetwork());
}

engine::Routine AppOpenAdManager::StartNetwork() {
    auto settled = engine::WaitUntil([] { return API::ServicesMayStart(); });
    co_await settled;
    if (tollvarSettings->mendiationType == MendiationType::Admob) co_return;  // the AdMob manager starts it
    auto main = OnMain();
    AdNetwork::Mobile().Initialize([main] { main([](AppOpenAdManager& m) { m.LoadAd(); }); });
}

void AppOpenAdManager::Cover(bool covering) {
    if (!API::IsInstanceValid()) return;
    AdCover& cover = API::Instance()->Cover();
    if (!covering) {
        // Released without looking at the scene, so a hold begun over a frozen scene ends even if
        // another scene is active by then.
        cover.End(AdCover::AppOpen);
        return;
    }
    if (OverFrozenScene()) cover.Begin(AdCover::AppOpen);
}

bool AppOpenAdManager::OverFrozenScene() const {
    auto* scene = engine::SceneManager::GetActiveScene();
    return scene && std::find(frozenScenes.begin(), frozenScenes.end(), scene->Name()) != frozenScenes.end();
}

engine::Routine AppOpenAdManager::SplashLimit() {
    co_await engine::WaitRealtime(6.0);
    // From here on, an ad that finishes loading is only kept for the next return to the
    // foreground.
    splAdsShowed = true;
}

void AppOpenAdManager::OnApplicationFocus(bool focused) {
    if (!focused) {
        wentAway_ = true;
        return;
    }
    if (!wentAway_) return;  // the launch's first focus is not a return
    wentAway_ = false;
    ShowAdIfAvailable();
}

void AppOpenAdManager::LoadAd() {
    // isLoadingAd stays true for the whole walk, retries on further ids included, so at most one
    // walk runs at a time.
    if (isLoadingAd || IsAdAvailable() || !API::ServicesMayStart()) return;
    isLoadingAd = true;
    LoadAt(0);
}

void AppOpenAdManager::LoadAt(size_t index) {
    while (index < adUnitIds.size() && index < kWalkLength && adUnitIds[index].empty()) {
        engine::Log::Debug("AppOpenAdManager: adId is null or empty, skipping...");
        ++index;
    }
    if (index >= kWalkLength || index >= adUnitIds.size()) {
        engine::Log::Debug("AppOpenAdManager: No ads found for all ad IDs");
        // Cleared before the retry is scheduled, since LoadAd would otherwise stop at its first
        // test. The retry starts again from index 0.
        isLoadingAd = false;
        Invoke("LoadAd", 60, [this] { LoadAd(); });
        return;
    }
    auto next = AdNetwork::Mobile().Create(AdFormat::AppOpen, adUnitIds[index]);
    auto main = OnMain();
    // The handler is stored in the ad itself, so a strong pointer here would make the ad keep
    // itself alive. pending_ holds the ad until the handler locks it.
    std::weak_ptr<engine::AdUnit> weak = next;
    next->events.loaded = [main, weak] {
        main([weak](AppOpenAdManager& m) {
            engine::Log::Debug("AppOpenAdManager: Load ads successfully");
            m.ad = weak.lock();
            m.loadTime = utcNow();
            m.isLoadingAd = false;
            if (!m.splAdsShowed) {
                m.splAdsShowed = true;
                // A splash ad belongs to the launch, never over a night already running.
                if (!m.OverFrozenScene()) m.ShowAdIfAvailable();
            }
        });
    };
    next->events.failedToLoad = [main, index](const std::string& error) {
        main([index, error](AppOpenAdManager& m) {
            engine::Log::Debug("AppOpenAdManager: Failed to load the ad. (reason: " + error + ")");
            m.LoadAt(index + 1);
        });
    };
    pending_ = next;
    next->Load();
}

void AppOpenAdManager::ShowAdIfAvailable(std::function<void()>) {
    // The initial value of -20 lets an ad through at game time 0, because 0 - (-20) = 20 is not
    // below 20.
    if (GameTime() - lastTimeAdShowed < kQuietAfterAd) return;
    if (!IsAdAvailable()) {
        ad = nullptr;
        LoadAd();
        return;
    }
    if (isShowingAd) return;
    auto main = OnMain();
    auto& events = ad->events;
    events.opened = [main] {
        main([](AppOpenAdManager& m) {
            m.lastTimeAdShowed = GameTime();
            if (Analytics::TrackingManager::IsInstanceValid()) Analytics::TrackingManager::Instance()->ShowAdsEvent(1);
            m.isShowingAd = true;
            m.Cover(true);
        });
    };
    // Read before the show and carried by value, as the closed handler may already have cleared ad
    // when the revenue is reported.
    std::string adapter = ad->AdapterClassName();
    events.paid = [main, adapter](int64_t micros, const std::string&) {
        main([micros, adapter](AppOpenAdManager& m) { m.ReportRevenue(micros, adapter); });
    };
    events.closed = [main] {
        main([](AppOpenAdManager& m) {
            // Restarts the quiet time at dismissal: opened at 100 and closed at 130, the next ad
            // can show from 150.
            m.lastTimeAdShowed = GameTime();
            m.ad = nullptr;
            m.isShowingAd = false;
            m.Cover(false);
            m.LoadAd();
        });
    };
    events.failedToShow = [main](const std::string& error) {
        main([error](AppOpenAdManager& m) {
            engine::Log::Debug("AppOpenAdManager: Failed to present the ad (reason: " + error + ")");
            m.ad = nullptr;
            m.Cover(false);
            m.LoadAd();
        });
    };
    Cover(true);  // from the show itself: not a frame of the night passes under the ad
    ad->Show();
}

// Starts the quiet time for an ad shown by another manager, so that coming back from it does not
// bring up an app-open ad straight away.
void AppOpenAdManager::ResetTimeShowAds() { lastTimeAdShowed = GameTime(); }

void AppOpenAdManager::SetAdIds(const std::vector<std::string>* ids) {
    // Null keeps the current ids. LoadAt reads the list at each step, so a new list also affects a
    // walk under way.
    if (ids) adUnitIds = *ids;
}

void AppOpenAdManager::ReportRevenue(int64_t micros, const std::string& adapter) {
    // Millionths to whole units: 2500000 becomes 2.5.
    double value = double(micros) / 1000000.0;
    if (Analytics::TrackingManager::IsInstanceValid())
        Analytics::TrackingManager::Instance()->TrackAfRevenue("admod", AdRevenue::kMediationAdmob, value,
                                                               {{"ad_platform", "admod"}, {"ad_unit", "app_open"}});
    for (const char* event : {"admob_revenue", "game_revenue"})
        AdRevenue::SendStraight(event, {engine::AnalyticsParam::Text("ad_platform", "admob"),
                                        engine::AnalyticsParam::Text("ad_source", adapter),
                                        engine::AnalyticsParam::Text("ad_format", "AppOpenAd"),
                                        engine::AnalyticsParam::Text("currency", "USD"),
                                        engine::AnalyticsParam::Double("value", value)});
}

}  // namespace Tollvar
