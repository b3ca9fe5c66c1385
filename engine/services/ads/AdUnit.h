#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "engine/services/ads/AdFormat.h"

namespace engine {

class AdNetwork;

// One ad of a stand-in network: loaded for an ad-unit id, shown once, then spent. Its events are
// delivered the way its network delivers (on the network's own thread, or queued for the main
// thread); set them before Load. Operations are called on the main thread.
class AdUnit : public std::enable_shared_from_this<AdUnit> {
public:
    struct Events {
        std::function<void()> loaded;
        std::function<void(const std::string& error)> failedToLoad;
        std::function<void()> opened;  // the ad is on screen (impression)
        std::function<void(const std::string& error)> failedToShow;
        std::function<void()> earned;  // rewarded: the reward is granted
        std::function<void()> closed;
        std::function<void()> clicked;
        std::function<void(int64_t micros, const std::string& currency)> paid;
    };
    enum class State { Idle, Loading, Loaded, Failed, Showing, Spent, Destroyed };

    AdUnit(AdNetwork& network, AdFormat format, std::string unitId);

    Events events;

    void Load();
    bool IsLoaded() const { return state_ == State::Loaded; }
    State GetState() const { return state_; }
    // Full-screen formats: shows the placeholder (or fails to show).
    void Show();
    // Banners: a strip at the edge once loaded; hidden again by HideBanner.
    void ShowBanner(AdBannerEdge edge);
    void HideBanner();
    void Destroy();

    AdFormat Format() const { return format_; }
    const std::string& UnitId() const { return unitId_; }
    // The adapter that served it (the response information).
    std::string AdapterClassName() const;

private:
    friend class AdNetwork;
    void FinishLoad();
    void FinishShow();
    void Close();
    void Deliver(std::function<void()> action);

    AdNetwork& network_;
    AdFormat format_;
    std::string unitId_;
    State state_ = State::Idle;
    double dueTime_ = 0;  // real time of the pending load's result
    bool bannerWanted_ = false;
    AdBannerEdge bannerEdge_ = AdBannerEdge::Bottom;
};

}  // namespace engine
