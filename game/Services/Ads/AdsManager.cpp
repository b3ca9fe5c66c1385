/*
 * Shared reactions to the events of a full-screen ad, called by a network manager on the main
 * thread. A request is stored with its placement and extras; an impression freezes the game, and a
 * close or a failure to show unfreezes it, answers the request and arranges the next load. An
 * interstitial is answered during its close event. A rewarded callback moves to a second slot at
 * the close and is answered from there, so it cannot be mixed up with the next request.
 */
#include "Services/Ads/AdsManager.h"

#include <algorithm>

#include "Services/Ads/AppOpenAdManager.h"
#include "Services/Analytics/TrackingManager.h"
#include "Services/Api/API.h"
#include "engine/audio/AudioListener.h"
#include "engine/core/Log.h"
#include "engine/time/Time.h"

namespace Tollvar {

using Analytics::TrackingManager;
using namespace Analytics::AnalyticID;

namespace {
// Two parameterless events to one sink group and then the other.
void TrackPair(const std::string& first, const std::string& second, bool limitedFirst) {
    if (!TrackingManager::IsInstanceValid()) return;
    auto tracking = TrackingManager::Instance();
    // With limitedFirst false, both names go through TrackEvent and then both through
    // TrackLimitedEvent; with true the groups swap places.
    for (bool limited : {limitedFirst, !limitedFirst}) {
        for (const std::string* name : {&first, &second}) {
            if (limited)
                tracking->TrackLimitedEvent(*name);
            else
                tracking->TrackEvent(*name);
        }
    }
}
}  // namespace

void AdsManager::Start() { tollvarSettings = TollvarSettings::Load(); }

float AdsManager::GameTime() { return float(engine::Time::Now()); }

void AdsManager::StampAppOpen() {
    if (AppOpenAdManager::IsInstanceValid()) AppOpenAdManager::Instance()->lastTimeAdShowed = GameTime();
}

void AdsManager::Freeze(AdCover::Source kind, bool frozen) {
    engine::AudioListener::SetVolume(frozen ? 0.f : 1.f);
    if (!API::IsInstanceValid()) {
        // Without the facade there is no AdCover to remember the game's scale, so the end of the
        // ad sets it to 1.
        engine::Time::SetTimeScale(frozen ? 0.f : 1.f);
        return;
    }
    AdCover& cover = API::Instance()->Cover();
    if (frozen)
        cover.Begin(kind);
    else
        cover.End(kind);
}

// The last impression time starts at 0, so the interval also holds back the first ad: with 30 s,
// none is allowed before game time 30. Without the facade the default interval of ApiInfor
// applies.
bool AdsManager::CanShowFull() const {
    int interval = API::IsInstanceValid() ? API::Instance()->GetApiInfor()->InterstitialInterval : ApiInfor{}.InterstitialInterval;
    return GameTime() - _lastTimeShowInterstitial >= float(interval);
}

void AdsManager::StoreInterRequest(AdCallback callback, LocationTracking place, const AnalyticMap* extras) {
    AnswerInter(false);
    mInterstitialAdCallback = std::move(callback);
    mInterPlaceID = place;
    interDictTracking = extras ? *extras : AnalyticMap{};
}

void AdsManager::StoreRewardRequest(AdCallback callback, LocationTracking place, const AnalyticMap* extras) {
    // Two callbacks can be waiting here: one for a closed ad, which gets its real outcome, and one
    // not yet closed, which gets false.
    DeliverClosedReward();
    AnswerReward(false);
    mRewardedAdCallback = std::move(callback);
    mRewardPlaceID = place;
    rewardDictTracking = extras ? *extras : AnalyticMap{};
}

void AdsManager::AnswerInter(bool flag) {
    // Taken out and cleared before the call, so a callback that places a new request can store its
    // own without it being wiped afterwards. The explicit null is needed because a moved-from
    // std::function has no guaranteed state.
    AdCallback callback = std::move(mInterstitialAdCallback);
    mInterstitialAdCallback = nullptr;
    if (callback) callback(flag);
}

void AdsManager::AnswerReward(bool flag) {
    AdCallback callback = std::move(mRewardedAdCallback);
    mRewardedAdCallback = nullptr;
    if (callback) callback(flag);
}

void AdsManager::DeliverClosedReward() {
    // Ends the wait early. Even if the routine still ran, AnswerClosedReward would find the slot
    // empty and do nothing.
    StopRoutine("CheckRewardAds");
    AnswerClosedReward();
}

void AdsManager::AnswerClosedReward() {
    AdCallback callback = std::move(closedRewardCallback_);
    closedRewardCallback_ = nullptr;
    if (callback) callback(mHaveRewarded);
}

void AdsManager::TrackInter(MonetizationState state) {
    if (TrackingManager::IsInstanceValid())
        TrackingManager::Instance()->TrackAds(AdsType::interstitial, state, mInterPlaceID, &interDictTracking);
}

void AdsManager::TrackReward(MonetizationState state) {
    if (TrackingManager::IsInstanceValid())
        TrackingManager::Instance()->TrackAds(AdsType::rewarded, state, mRewardPlaceID, &rewardDictTracking);
}

void AdsManager::InterAdImpressionEvent() {
    StampAppOpen();
    Freeze(AdCover::Interstitial, true);
    retryAttempt = 0;
    // The interval counts from the impression, not from the close or the request.
    _lastTimeShowInterstitial = GameTime();
    TrackInter(MonetizationState::show_success);
    TrackPair("Inter_Impression", "Ads_Impression", false);
}

void AdsManager::InterAdCloseEvent() {
    StampAppOpen();
    if (TrackingManager::IsInstanceValid()) TrackingManager::Instance()->CloseAdsEvent();
    // The clock is released before the callback runs, so what it starts in game time is not held
    // by this ad.
    Freeze(AdCover::Interstitial, false);
    LoadInterstitial();
    AnswerInter(true);
    TrackInter(MonetizationState::close);
}

void AdsManager::InterAdLoadedEvent() { retryAttempt = 0; }

void AdsManager::InterAdLoadFailEvent() {
    retryAttempt += 1;
    // Waits 2, 4, 8 and then 16 s at most, as the attempt is counted before the shift.
    Invoke("LoadInterstitial", float(BackOff(retryAttempt, 4)), [this] { LoadInterstitial(); });
    TrackInter(MonetizationState::load_failed);
}

void AdsManager::InterAdShowFailEvent() {
    if (TrackingManager::IsInstanceValid()) TrackingManager::Instance()->CloseAdsEvent();
    Freeze(AdCover::Interstitial, false);
    retryAttempt += 1;
    // A failure to show is not a shown ad: the caller hears false.
    AnswerInter(false);
    Invoke("LoadInterstitial", float(BackOff(retryAttempt, 4)), [this] { LoadInterstitial(); });
    TrackInter(MonetizationState::show_failed);
}

void AdsManager::InterAdClickEvent() {
    TrackPair("Inter_Click", "Ads_Click", true);
    TrackInter(MonetizationState::click);
}

void AdsManager::RewardAdImpressionEvent() {
    StampAppOpen();
    Freeze(AdCover::Rewarded, true);
    TrackPair("Reward_Impression", "Ads_Impression", true);
    TrackReward(MonetizationState::show_success);
}

void AdsManager::RewardAdRewardedEvent() {
    StampAppOpen();
    TrackReward(MonetizationState::completed);
    mHaveRewarded = true;
}

void AdsManager::RewardAdCloseEvent() {
    Freeze(AdCover::Rewarded, false);
    // The outcome belongs to the request that was on screen, whatever comes after it.
    AnswerClosedReward();
    // Out of the pending slot, the callback can no longer be answered false by AnswerReward when
    // another request arrives.
    closedRewardCallback_ = std::move(mRewardedAdCallback);
    mRewardedAdCallback = nullptr;
    RestartRoutine("CheckRewardAds", CheckRewardAds());
    LoadRewardAd();
    StampAppOpen();
    if (TrackingManager::IsInstanceValid()) TrackingManager::Instance()->CloseAdsEvent();
    TrackReward(MonetizationState::close);
}

engine::Routine AdsManager::CheckRewardAds() {
    // An earned event that arrives after the close but within this wait still counts, since the
    // flag is read afterwards. Real time is used because the game may be paused at scale 0.
    co_await engine::WaitRealtime(0.5);
    AnswerClosedReward();
}

void AdsManager::RewardAdShowFailedEvent() {
    if (TrackingManager::IsInstanceValid()) TrackingManager::Instance()->CloseAdsEvent();
    TrackReward(MonetizationState::show_failed);
    // Retries on the shared back-off of 2 to 16 s, while the caller is told false at once below.
    retryAttempt2 += 1;
    Invoke("LoadRewardAd", float(BackOff(retryAttempt2, 4)), [this] { LoadRewardAd(); });
    Freeze(AdCover::Rewarded, false);
    AnswerReward(false);
}

void AdsManager::RewardAdClickedEvent() { TrackReward(MonetizationState::click); }

void AdsManager::AdsLog(const std::string& text, LogType type) {
    // Any type other than Debug, Error included, is written as a warning.
    if (type == LogType::Debug)
        engine::Log::Debug(text);
    else
        engine::Log::Warning(text);
}

}  // namespace Tollvar
