/*
 * Runs two ad networks, each made on first use, that track their ad units weakly, complete due
 * loads and put up a placeholder for a full-screen ad. Tick, an input-phase system, does the timed
 * work. A show starts in BeginShow; for a rewarded ad Tick calls FinishShow when the countdown
 * ends, and CloseShownAd then removes the placeholder and closes the unit. Click and
 * initialization callbacks go through Deliver, which picks the worker thread or the main-thread
 * queue.
 */
#include "engine/services/ads/AdNetwork.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/ResetState.h"
#include "engine/core/StateDump.h"
#include "engine/services/ads/AdScript.h"
#include "engine/time/MainThreadDispatcher.h"
#include "engine/time/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiBuilder.h"

namespace engine {
namespace {

struct Networks {
    std::unique_ptr<AdNetwork> mobile;
    std::unique_ptr<AdNetwork> mediation;
};

Networks& Shared() { return ResetState<Networks>(); }

// Banner strips take one less, 999, to sort below the full-screen placeholder.
constexpr int kPlaceholderOrder = 1000;
constexpr float kBannerHeight = 150;

const char* FormatName(AdFormat format) {
    switch (format) {
        case AdFormat::Banner: return "Banner";
        case AdFormat::Interstitial: return "Interstitial";
        case AdFormat::Rewarded: return "Rewarded";
        case AdFormat::AppOpen: return "App open";
    }
    return "Ad";
}

nlohmann::ordered_json Describe(const AdNetwork& network) {
    nlohmann::ordered_json shown = nlohmann::ordered_json::object();
    for (AdFormat format : {AdFormat::Interstitial, AdFormat::Rewarded, AdFormat::AppOpen})
        shown[FormatName(format)] = network.ShownCount(format);
    auto onScreen = network.ShownAd();
    // The nullptr becomes a JSON null, so "onScreen" is present even when no ad is up.
    return {{"onScreen", onScreen ? nlohmann::ordered_json(FormatName(onScreen->Format())) : nullptr},
            {"shown", std::move(shown)},
            {"banners", network.BannersShowing()}};
}

// The networks as the state dump shows them (those the run has started).
void AddDumpSection() {
    // A plain static adds the section once per process. The callback calls Shared() at each dump,
    // so it also finds networks created later.
    static bool added = false;
    if (added) return;
    added = true;
    StateDump::AddSection("ads", [] {
        nlohmann::ordered_json ads = nlohmann::ordered_json::object();
        auto& networks = Shared();
        for (auto* network : {networks.mobile.get(), networks.mediation.get()})
            if (network) ads[network->Name()] = Describe(*network);
        return ads;
    });
}

}  // namespace

AdNetwork::AdNetwork(std::string name, Delivery delivery) : name_(std::move(name)), delivery_(delivery) {
    // A null worker_ is what makes Deliver use the main-thread queue.
    if (delivery_ == Delivery::NetworkThread) worker_ = std::make_unique<WorkerThread>(name_ + "-network");
    systemId_ = Application::AddSystem(FramePhase::Input, [this] { Tick(); });
}

AdNetwork::~AdNetwork() {
    // The system's lambda holds `this`, so it must be gone before the object is.
    Application::RemoveSystem(systemId_);
    if (worker_) worker_->Stop();
}

AdNetwork& AdNetwork::Mobile() {
    AddDumpSection();
    auto& networks = Shared();
    if (!networks.mobile) networks.mobile = std::make_unique<AdNetwork>("MobileAds", Delivery::NetworkThread);
    return *networks.mobile;
}

AdNetwork& AdNetwork::Mediation() {
    AddDumpSection();
    auto& networks = Shared();
    if (!networks.mediation) networks.mediation = std::make_unique<AdNetwork>("Mediation", Delivery::MainThread);
    return *networks.mediation;
}

void AdNetwork::Initialize(std::function<void()> done) {
    // Repeated calls are counted and answered too.
    initializations_ += 1;
    Deliver([done = std::move(done)] {
        if (done) done();
    });
}

// The network keeps just a weak pointer: once the last shared one goes, Tick no longer finds the
// unit and a pending load never finishes.
std::shared_ptr<AdUnit> AdNetwork::Create(AdFormat format, const std::string& unitId) {
    auto ad = std::make_shared<AdUnit>(*this, format, unitId);
    Track(ad);
    return ad;
}

void AdNetwork::Track(const std::shared_ptr<AdUnit>& ad) {
    // Pruning happens on adding, so ads_ may hold expired pointers in between, and loops over it
    // must test lock().
    std::erase_if(ads_, [](const std::weak_ptr<AdUnit>& w) { return w.expired(); });
    ads_.push_back(ad);
}

// With a worker the action runs on that thread, so callbacks of the Mobile network must not assume
// the main thread.
void AdNetwork::Deliver(std::function<void()> action) {
    if (worker_)
        worker_->Post(std::move(action));
    else
        MainThreadDispatcher::Enqueue(std::move(action));
}

// Waits for the worker alone; without one it returns at once, even if actions are still in the
// main-thread queue.
void AdNetwork::WaitIdle() {
    if (worker_) worker_->WaitIdle();
}

void AdNetwork::Tick() {
    double now = Time::UnscaledNow();
    // Copies: a result's handler may create or destroy ads.
    std::vector<std::shared_ptr<AdUnit>> due;
    for (auto& weak : ads_)
        if (auto ad = weak.lock(); ad && ad->state_ == AdUnit::State::Loading && ad->dueTime_ <= now) due.push_back(ad);
    // The strong pointers in `due` keep a unit alive until its own FinishLoad, even if an earlier
    // handler drops it.
    for (auto& ad : due) ad->FinishLoad();

    auto shown = ShownAd();
    if (!shown) return;
    float left = CountdownLeft();
    if (!rewardDelivered_ && left <= 0) {
        // Set before the call, so FinishShow runs once per show even if Tick is entered again from
        // inside it.
        rewardDelivered_ = true;
        shown->FinishShow();
    }
    // Checked after FinishShow, because EndShow nulls the placeholder if the show was ended
    // meanwhile.
    if (placeholder_ == nullptr) return;
    // Rounding up keeps the label from reaching 0 early: 4.2 seconds left reads "Close in 5" and
    // 0.3 reads "Close in 1"; at 0 it is blank.
    if (auto label = placeholder_->GetTransform()->Find("AdScreen/Countdown"))
        if (auto text = label->GetGameObject()->GetComponent<Text>())
            text->SetText(left > 0 ? "Close in " + std::to_string(int(std::ceil(left))) : "");
    if (auto close = placeholder_->GetTransform()->Find("AdScreen/AdClose"))
        if (auto button = close->GetGameObject()->GetComponent<Button>()) button->SetInteractable(left <= 0);
}

float AdNetwork::CountdownLeft() const {
    auto shown = ShownAd();
    // Zero also means that closing is allowed, so other formats can be closed at once.
    if (!shown || shown->Format() != AdFormat::Rewarded) return 0;
    // With a countdown of 5 and a show begun at 10, time 12 gives 3, and time 20 gives 0 instead
    // of -5. The countdown is read from AdScript on each call, not fixed when the show begins.
    return std::max(0.f, float(shownAt_ + AdScript::RewardedCountdown() - Time::UnscaledNow()));
}

int AdNetwork::ShownCount(AdFormat format) const {
    auto it = shownCounts_.find(format);
    return it == shownCounts_.end() ? 0 : it->second;
}

void AdNetwork::BeginShow(const std::shared_ptr<AdUnit>& ad) {
    shown_ = ad;
    shownCounts_[ad->Format()] += 1;
    shownAt_ = Time::UnscaledNow();
    // Preset to true for formats without a reward, so Tick does not call FinishShow for them.
    rewardDelivered_ = ad->Format() != AdFormat::Rewarded;
    namespace ui = engine::ui;
    auto canvas = ui::MakeCanvas("AdPlaceholder", kPlaceholderOrder);
    // A scene change must not remove the placeholder while shown_ still marks the ad as on screen.
    Object::DontDestroyOnLoad(canvas.Handle());
    // Tick finds the label and button by the names AdScreen, Countdown and AdClose; renaming one
    // here alone would stop its updates.
    auto screen = ui::Blocker(canvas, "AdScreen", Color::FromBytes(11, 14, 24));
    auto title = ui::Label(screen, "AdTitle", std::string(FormatName(ad->Format())) + " ad", 72,
                           Color::FromBytes(246, 196, 69));
    title.Anchor(UiAnchors::Center()).Size({900, 160}).At({0, 200});
    auto network = ui::Label(screen, "AdNetwork", name_ + " test ad", 40, Color::FromBytes(138, 144, 166));
    network.Anchor(UiAnchors::Center()).Size({900, 80}).At({0, 60});
    auto countdown = ui::Label(screen, "Countdown", "", 44);
    countdown.Anchor(UiAnchors::Center()).Size({900, 80}).At({0, -80});
    auto close = ui::MakeButton(screen, "AdClose", "X", "ButtonRed", [this] { CloseShownAd(); });
    close.Anchor(UiAnchors::TopRight()).Size({120, 120}).At({-100, -100});
    placeholder_ = canvas.Handle();
    // Sets the countdown text and the close button now instead of at the next frame; it may also
    // complete other units' due loads.
    Tick();
}

// Clears the network's side of the show; closing the unit is left to the caller.
void AdNetwork::EndShow() {
    shown_.reset();
    if (placeholder_ != nullptr) Object::Destroy(placeholder_.Get());
    placeholder_ = nullptr;
}

bool AdNetwork::CloseShownAd() {
    auto shown = ShownAd();
    if (!shown || CountdownLeft() > 0) return false;
    // Ending comes first so that, if Close leads to another show, the new one is not wiped. The
    // local pointer keeps the unit alive meanwhile.
    EndShow();
    shown->Close();
    return true;
}

bool AdNetwork::ClickShownAd() {
    auto shown = ShownAd();
    if (!shown) return false;
    // Captures a copy of the events, so the callback does not need the unit to exist when it runs.
    Deliver([events = shown->events] {
        if (events.clicked) events.clicked();
    });
    return true;
}

// Clicks the first matching banner in tracking order, even if several share the edge; false when
// none is wanted and loaded there.
bool AdNetwork::ClickBanner(AdBannerEdge edge) {
    for (auto& weak : ads_) {
        auto ad = weak.lock();
        if (!ad || ad->format_ != AdFormat::Banner || !ad->bannerWanted_ || !ad->IsLoaded() || ad->bannerEdge_ != edge)
            continue;
        // One action runs all three handlers, which keeps them in this order with nothing
        // delivered in between.
        Deliver([events = ad->events] {
            if (events.clicked) events.clicked();
            if (events.opened) events.opened();
            if (events.closed) events.closed();
        });
        return true;
    }
    return false;
}

// Counts units, not strips: two loaded banners wanted at the top count as 2 but share one strip.
int AdNetwork::BannersShowing() const {
    int count = 0;
    for (auto& weak : ads_)
        if (auto ad = weak.lock(); ad && ad->format_ == AdFormat::Banner && ad->bannerWanted_ && ad->IsLoaded()) ++count;
    return count;
}

// Works out both strips from the units' present state, so a change to a banner's loading, edge or
// wanted flag shows only after the next call.
void AdNetwork::UpdateBannerStrips() {
    bool top = false, bottom = false;
    for (auto& weak : ads_) {
        auto ad = weak.lock();
        if (!ad || ad->format_ != AdFormat::Banner || !ad->bannerWanted_ || !ad->IsLoaded()) continue;
        (ad->bannerEdge_ == AdBannerEdge::Top ? top : bottom) = true;
    }
    auto strip = [this](Ref<GameObject>& holder, bool wanted, bool atTop) {
        if (!wanted) {
            if (holder != nullptr) Object::Destroy(holder.Get());
            holder = nullptr;
            return;
        }
        // An existing strip is kept, so repeated calls do not stack canvases.
        if (holder != nullptr) return;
        namespace ui = engine::ui;
        auto canvas = ui::MakeCanvas(atTop ? "AdBannerTop" : "AdBannerBottom", kPlaceholderOrder - 1);
        Object::DontDestroyOnLoad(canvas.Handle());
        auto band = ui::Panel(canvas, "Banner", atTop ? UiAnchors::Top() : UiAnchors::Bottom(), {1080, kBannerHeight},
                              "", Color::FromBytes(58, 66, 96));
        // Replaces the fixed width of 1080 with anchors from x 0 to 1, so the band spans its
        // canvas; the y anchors pin it to one edge.
        band.Anchor(atTop ? UiAnchors{{0, 1}, {1, 1}} : UiAnchors{{0, 0}, {1, 0}}).Size({0, kBannerHeight});
        ui::Label(band, "BannerText", name_ + " banner", 40, Color::FromBytes(207, 232, 245));
        holder = canvas.Handle();
    };
    strip(bannerTop_, top, true);
    strip(bannerBottom_, bottom, false);
}

}  // namespace engine
