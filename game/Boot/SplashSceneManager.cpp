/*
 * Takes the player from the splash to the first real scene by one of two routes. SplashRoutine is
 * the ordinary one and ends in the home scene. RetryRoutine follows a failed connection test and
 * goes through LoadLevelStart to LoadScence, which picks home or gameplay from the profile. Either
 * route ends early once it shows the no-internet panel or the consent screen, and then something
 * outside the routine has to carry on. Both report the loading time through SendLoadingTime, which
 * sends it once.
 */
#include "Boot/SplashSceneManager.h"

#include <cmath>

#include "Data/Profile/GameData.h"
#include "GameTool/Scenes/SceneLoadManager.h"
#include "Services/Ads/AppOpenAdManager.h"
#include "Services/Analytics/TrackingManager.h"
#include "Services/Api/API.h"
#include "Services/Connectivity/ATTPopup.h"
#include "Services/Connectivity/NetworkManager.h"
#include "Services/MoreGame/MoregameManager.h"
#include "engine/core/Log.h"
#include "engine/services/InGameAdsService.h"
#include "engine/time/Time.h"

namespace GameTool {

void SplashSceneManager::Start() {
    startTime = float(engine::Time::UnscaledNow());
    StartRoutine("SplashRoutine", SplashRoutine());
    // Age segment and gender left unspecified.
    engine::InGameAdsService::Initialize(engine::InGameAdsService::UserData{});
}

void SplashSceneManager::TakeFirstLaunch() {
    // The first-launch mark is moved, not copied: clearing it here keeps a second splash in the
    // same run from asking for the profile again.
    if (!Tollvar::API::firstLaunchThisRun) return;
    Tollvar::API::firstLaunchThisRun = false;
    canShowProfile = true;
}

bool SplashSceneManager::ShowConsentIfNeeded() {
    // A missing API counts as consent not required, a missing profile as consent not given. If the
    // API requires it and there is no profile, the screen is shown.
    bool required = Tollvar::API::IsInstanceValid() && Tollvar::API::Instance()->CanShowGDPR();
    bool given = GameData::IsInstanceValid() && GameData::Instance()->GDPRShowed();
    if (!required || given) return false;
    engine::Log::Info("SplashSceneManager: asking for consent");
    if (gdpr != nullptr) gdpr->SetActive(true);
    return true;
}

void SplashSceneManager::SendLoadingTime() {
    // The flag is set only once a tracker exists, so a call made without one sends nothing and
    // leaves the event to a later call.
    if (isTimingStopped || !Tollvar::Analytics::TrackingManager::IsInstanceValid()) return;
    isTimingStopped = true;
    double seconds = engine::Time::UnscaledNow() - startTime;
    // Rounds to one decimal: 7.26 becomes 72.6, then 73, then 7.3.
    Tollvar::Analytics::AnalyticMap map{{"loading_time", std::round(seconds * 10) / 10}};
    Tollvar::Analytics::TrackingManager::Instance()->TrackEvent("splash_to_home", &map);
}

engine::Routine SplashSceneManager::SplashRoutine() {
    co_await engine::Wait(timing.beforeConnectionTest);
    // Taken before the connection test, so a first launch that stops offline still gets its
    // profile popup after a retry.
    TakeFirstLaunch();
    if (GameData::IsInstanceValid()) GameData::Instance()->LoadAsset();
    if (Tollvar::API::HasTurnOffInternet()) {
        if (Tollvar::NetworkManager::IsInstanceValid()) Tollvar::NetworkManager::Instance()->ShowPanel();
        // This routine does not resume. The panel's retry starts RetryRoutine instead.
        co_return;
    }
    co_await engine::Wait(timing.beforeConsent);
    if (Tollvar::API::Consent() == Tollvar::API::ConsentState::Unknown) {
        // A fixed point in unscaled time: starting at 5.2 with the default limit of 5, the wait
        // ends at the first check from 10.2 on, even if the consent state is still unknown.
        double until = engine::Time::UnscaledNow() + timing.consentKnownLimit;
        auto known = engine::WaitUntil([until] {
            return Tollvar::API::Consent() != Tollvar::API::ConsentState::Unknown || engine::Time::UnscaledNow() >= until;
        });
        co_await known;
    }
    if (ShowConsentIfNeeded()) co_return;
    // With no ad manager the ad counts as not shown, so the promotion is offered. Nothing here
    // waits for the promotion; the home scene is requested right after.
    bool splashAdShown = Tollvar::AppOpenAdManager::IsInstanceValid() && Tollvar::AppOpenAdManager::Instance()->splAdsShowed;
    if (!splashAdShown && Tollvar::MoregameManager::Instance != nullptr)
        Tollvar::MoregameManager::Instance->ShowMoregameFull(nullptr, false);
    SendLoadingTime();
    if (SceneLoadManager::IsInstanceValid()) SceneLoadManager::Instance()->LoadSceneHome();
    else engine::Log::Error("SplashSceneManager: no scene loader");
}

// Runs the retry apart from SplashRoutine. If the connection is still missing the panel comes
// back, so the player can try as often as needed.
void SplashSceneManager::CheckRetry() { RestartRoutine("RetryRoutine", RetryRoutine()); }

engine::Routine SplashSceneManager::RetryRoutine() {
    co_await engine::Wait(timing.retryCheck);
    if (Tollvar::API::HasTurnOffInternet()) {
        if (Tollvar::NetworkManager::IsInstanceValid()) Tollvar::NetworkManager::Instance()->ShowPanel();
        co_return;
    }
    // Back online: consent comes first, as on the ordinary path.
    if (ShowConsentIfNeeded()) co_return;
    LoadLevelStart();
}

void SplashSceneManager::LoadLevelStart() {
    if (logo != nullptr) logo->SetActive(false);
    // The callback may run after this scene is gone, so it holds a Ref and tests it instead of
    // capturing this.
    engine::Ref<SplashSceneManager> self(this);
    auto next = [self] {
        if (self != nullptr) self->LoadScence();
    };
    // A true answer means the popup will call next later; a false one means nothing is pending and
    // loading starts at once. Calling LoadScence in both cases would load twice.
    bool waits = Tollvar::ATTPopup::IsInstanceValid() && Tollvar::ATTPopup::Instance()->CheckATTReadly(next);
    if (!waits) LoadScence();
}

void SplashSceneManager::LoadScence() {
    if (Tollvar::AppOpenAdManager::IsInstanceValid()) Tollvar::AppOpenAdManager::Instance()->splAdsShowed = true;
    if (!SceneLoadManager::IsInstanceValid()) {
        engine::Log::Error("SplashSceneManager: no scene loader");
        return;
    }
    auto loader = SceneLoadManager::Instance();
    // A player with both values at 0, or with no profile at all, goes straight into gameplay.
    // Level 0 with 1 unlocked counts as played and goes home.
    bool played = GameData::IsInstanceValid() &&
                  (GameData::Instance()->CurrentLevel() != 0 || GameData::Instance()->LevelUnlocked() != 0);
    SendLoadingTime();
    if (played) loader->LoadSceneHome();
    else loader->LoadSceneGamePlay();
}

}  // namespace GameTool
