/*
 * Moves one ad through its states and hands the resulting events to its network for delivery. Load
 * only records the request and its due time; FinishLoad, FinishShow and Close are the later steps,
 * open to the befriended network. Full-screen ads pass through Show, while banners keep a wanted
 * flag and an edge. The script is asked again at each step, so changing it between load and show
 * changes the outcome.
 */
#include "engine/services/ads/AdUnit.h"

#include "engine/core/Log.h"
#include "engine/services/ads/AdNetwork.h"
#include "engine/services/ads/AdScript.h"
#include "engine/time/Time.h"

namespace engine {

AdUnit::AdUnit(AdNetwork& network, AdFormat format, std::string unitId)
    : network_(network), format_(format), unitId_(std::move(unitId)) {}

void AdUnit::Load() {
    // A second call during a load is ignored, so the due time is not pushed back; a failed or
    // spent ad may load again.
    if (state_ == State::Destroyed || state_ == State::Loading) return;
    state_ = State::Loading;
    network_.loads_.push_back({format_, unitId_, Time::Now()});
    dueTime_ = Time::UnscaledNow() + AdScript::For(format_, unitId_).loadDelay;
}

void AdUnit::FinishLoad() {
    AdAnswer answer = AdScript::For(format_, unitId_);
    if (unitId_.empty() || !answer.fill) {
        state_ = State::Failed;
        std::string error = unitId_.empty() ? "Invalid ad unit id" : answer.error;
        // The handlers are copied into the action, so it does not need this ad to be alive and
        // does not see later changes to events.
        Deliver([events = events, error] {
            if (events.failedToLoad) events.failedToLoad(error);
        });
        return;
    }
    state_ = State::Loaded;
    Deliver([events = events] {
        if (events.loaded) events.loaded();
    });
    // ShowBanner may have come before the load ended, so the strips are brought up to date here
    // too.
    if (format_ == AdFormat::Banner) network_.UpdateBannerStrips();
}

void AdUnit::Show() {
    if (format_ == AdFormat::Banner) return;
    network_.shows_ += 1;
    AdAnswer answer = AdScript::For(format_, unitId_);
    if (state_ != State::Loaded || answer.failToShow || network_.ShownAd()) {
        std::string error = state_ != State::Loaded ? "The ad is not ready" : answer.failToShow ? "Show failed" : "Another ad is showing";
        // A loaded ad that fails to show is used up and needs a new Load; an ad in another state
        // keeps it.
        if (state_ == State::Loaded) state_ = State::Spent;
        Deliver([events = events, error] {
            if (events.failedToShow) events.failedToShow(error);
        });
        return;
    }
    state_ = State::Showing;
    // shared_from_this needs the ad to be owned by a shared_ptr.
    network_.BeginShow(shared_from_this());
    Deliver([events = events, micros = answer.paidMicros, currency = answer.currency] {
        if (events.opened) events.opened();
        if (events.paid) events.paid(micros, currency);
    });
}

void AdUnit::FinishShow() {
    if (format_ != AdFormat::Rewarded || !AdScript::For(format_, unitId_).earn) return;
    Deliver([events = events] {
        if (events.earned) events.earned();
    });
}

void AdUnit::Close() {
    state_ = State::Spent;
    Deliver([events = events] {
        if (events.closed) events.closed();
    });
}

void AdUnit::ShowBanner(AdBannerEdge edge) {
    network_.shows_ += 1;
    bannerWanted_ = true;
    bannerEdge_ = edge;
    if (state_ == State::Loaded) {
        network_.UpdateBannerStrips();
        Deliver([events = events, micros = AdScript::For(format_, unitId_).paidMicros] {
            if (events.paid) events.paid(micros, "USD");
        });
    }
}

void AdUnit::HideBanner() {
    bannerWanted_ = false;
    network_.UpdateBannerStrips();
}

void AdUnit::Destroy() {
    state_ = State::Destroyed;
    bannerWanted_ = false;
    network_.UpdateBannerStrips();
}

std::string AdUnit::AdapterClassName() const { return network_.Name() + "StandInAdapter"; }

void AdUnit::Deliver(std::function<void()> action) { network_.Deliver(std::move(action)); }

}  // namespace engine
