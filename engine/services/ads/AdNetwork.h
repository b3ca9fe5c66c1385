#pragma once
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/services/ads/AdFormat.h"
#include "engine/services/ads/AdUnit.h"
#include "engine/threads/WorkerThread.h"

namespace engine {

// A stand-in ad network. Loads answer after their scripted delay (AdScript) in real time; a
// shown full-screen ad is a placeholder over everything with a countdown and a close button
// named "AdClose" (a rewarded ad counts down before the close works and grants its reward when
// the countdown ends); a banner is a strip at its edge. Two networks exist, as on the phone:
// - Mobile(): delivers every event on its own network thread (its users queue their work for the
//   main thread through MainThreadDispatcher);
// - Mediation(): delivers its events on the main thread, queued for the next frame.
// The state dump's "ads" section gives, per network, the ad on screen and the full-screen ads shown.
class AdNetwork {
public:
    enum class Delivery { NetworkThread, MainThread };

    AdNetwork(std::string name, Delivery delivery);
    ~AdNetwork();
    AdNetwork(const AdNetwork&) = delete;
    AdNetwork& operator=(const AdNetwork&) = delete;

    static AdNetwork& Mobile();
    static AdNetwork& Mediation();

    const std::string& Name() const { return name_; }
    Delivery GetDelivery() const { return delivery_; }

    // Starts the SDK; `done` arrives the way events do.
    void Initialize(std::function<void()> done);
    std::shared_ptr<AdUnit> Create(AdFormat format, const std::string& unitId);
    // Runs the action the way this network delivers events.
    void Deliver(std::function<void()> action);
    // Blocks until the network thread has delivered everything posted so far (tests).
    void WaitIdle();

    // The full-screen ad on screen, if any, and what a viewer can do to it.
    std::shared_ptr<AdUnit> ShownAd() const { return shown_; }
    bool CloseShownAd();
    bool ClickShownAd();
    // A viewer taps the banner strip at that edge: its click-through opens and, the desktop
    // having nothing to open, closes again (clicked, opened, then closed). False without a strip.
    bool ClickBanner(AdBannerEdge edge);
    // Seconds left before the shown ad's close works (0 when it works).
    float CountdownLeft() const;
    int BannersShowing() const;

    // Every load request so far: the ad-unit id and the game time (tests read the id walk).
    struct LoadRecord {
        AdFormat format;
        std::string unitId;
        double gameTime;
    };
    const std::vector<LoadRecord>& Loads() const { return loads_; }
    // How often the SDK was started and an ad shown (full-screen shows and banner displays);
    // with Loads(), everything the game has asked of this network (tests).
    int Initializations() const { return initializations_; }
    int Shows() const { return shows_; }
    // Full-screen ads that actually came on screen, of that format.
    int ShownCount(AdFormat format) const;

private:
    friend class AdUnit;
    void Tick();
    void Track(const std::shared_ptr<AdUnit>& ad);
    void BeginShow(const std::shared_ptr<AdUnit>& ad);
    void EndShow();
    void UpdateBannerStrips();

    std::string name_;
    Delivery delivery_;
    std::unique_ptr<WorkerThread> worker_;
    std::vector<std::weak_ptr<AdUnit>> ads_;
    std::shared_ptr<AdUnit> shown_;  // held while on screen, whoever else lets it go
    double shownAt_ = 0;
    bool rewardDelivered_ = false;
    Ref<GameObject> placeholder_;
    Ref<GameObject> bannerTop_, bannerBottom_;
    int systemId_ = -1;
    std::vector<LoadRecord> loads_;
    int initializations_ = 0;
    int shows_ = 0;
    std::map<AdFormat, int> shownCounts_;
};

}  // namespace engine
