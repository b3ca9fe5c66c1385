/*
 * Coordinates the configuration record, consent, ads, messaging and the loading overlay. Start
 * publishes the built-in record, and InitFirebaseConfig replaces it with the remote one and raises
 * recordFinal_, without which Consent stays Unknown. Once consent is Settled,
 * StartServicesWhenSettled initialises the ad managers through InitAds and shows a banner held
 * until then. Ad requests check the current record, the connection and the service state before
 * they reach a manager, and a reward answer is matched to its request by number.
 */
#include "Services/Api/API.h"

#include <sstream>

#include "Data/Profile/GameData.h"
#include "GameTool/Events/EventDispatcher.h"
#include "GameTool/Screens/ToastMgr.h"
#include "Services/Analytics/TrackingManager.h"
#include "Services/Api/CanvasDetechBanner.h"
#include "Services/ApiDebug.h"
#include "Services/FirebaseRemote.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/net/Reachability.h"
#include "engine/services/PackageManager.h"
#include "engine/services/StoreReview.h"
#include "engine/time/MainThreadDispatcher.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiBuilder.h"

namespace Tollvar {

using Analytics::TrackingManager;
using namespace Analytics::AnalyticID;
using FirebaseService::FirebaseRemote;
using GameTool::EventDispatcher;
using GameTool::EventID;

// The live record, shared with the remote-configuration worker that replaces it.
struct API::Shared {
    mutable std::mutex mutex;
    // Starts as a default record, so Get has something to return before the first Set.
    std::shared_ptr<const ApiInfor> record = std::make_shared<ApiInfor>();

    // The caller gets its own shared pointer: a record in use stays alive and unchanged while Set
    // swaps in another, but two calls may return different records.
    std::shared_ptr<const ApiInfor> Get() const {
        std::lock_guard lock(mutex);
        return record;
    }
    void Set(std::shared_ptr<const ApiInfor> value) {
        std::lock_guard lock(mutex);
        record = std::move(value);
    }
};

namespace {

// Wraps a callback so that it runs at most once, whoever calls it.
AdCallback Once(AdCallback callback) {
    // An empty callback stays empty instead of becoming a wrapper, so callers can still test the
    // result.
    if (!callback) return nullptr;
    auto shared = std::make_shared<AdCallback>(std::move(callback));
    return [shared](bool flag) {
        // The callback is taken out and cleared before it runs, so a second call, even one made
        // from inside the callback, finds nothing to run. Copies of the wrapper share this one
        // slot.
        AdCallback run = std::move(*shared);
        *shared = nullptr;
        if (run) run(flag);
    };
}

constexpr const char* kLoading = "LOADING...";

}  // namespace

ApiInfor API::DefaultEditorRecord() {
    // The desktop build keeps its log on and asks for banners and interstitials; the remote record
    // may still switch any of them off.
    ApiInfor record;
    record.IsEnableDebug = true;
    record.IsUseBanner = true;
    record.IsUseInterstitial = true;
    return record;
}

void API::Awake() {
    SingletonComponent::Awake();
    // A duplicate leaves before shared_ exists, which is why Start and StartServicesWhenSettled
    // check for duplicates too.
    if (IsDuplicate()) return;
    shared_ = std::make_shared<Shared>();
    BuildLoadingOverlay();
}

// Builds the overlay once and leaves it hidden. ActiveLoading later works through the two handles
// kept here, loadingObj and loadingInfoText.
void API::BuildLoadingOverlay() {
    namespace ui = engine::ui;
    auto canvas = ui::MakeCanvas("LoadingCanvas", 900, GetTransform());
    auto overlay = ui::Blocker(canvas, "Loading", engine::Color(0, 0, 0, 0.55f));
    auto label = ui::Label(overlay, "LoadingInfo", kLoading, 56);
    loadingObj = overlay.Handle();
    loadingInfoText = label.Get<engine::Text>();
    overlay.Active(false);
}

// Hands out a default record before Awake has run or on a duplicate, so callers can dereference
// the result without a check.
std::shared_ptr<const ApiInfor> API::GetApiInfor() const {
    return shared_ ? shared_->Get() : std::make_shared<ApiInfor>();
}

void API::Start() {
    if (IsDuplicate()) return;
    shared_->Set(std::make_shared<ApiInfor>(ApiInforAndroid));
    engine::Application::SetTargetFrameRate(60);

    // The handler captures copies of the record and the key, so it supplies the defaults without
    // reaching into this component.
    ApiInfor editorRecord = ApiInforAndroid;
    std::string key = apiKey;
    defaultsHandler_ = FirebaseRemote::AddOnSetDefault([editorRecord, key](FirebaseRemote::DefaultsMap& defaults) {
        defaults[key] = engine::JsonCodec::Dump(engine::JsonCodec::Write(editorRecord));
    });
    engine::Ref<API> self(this);
    // The configuration's worker announces the parsed records; the record is read and replaced on
    // the main thread at the next frame, so no other thread ever touches the components.
    completedHandler_ = FirebaseRemote::AddOnSetDataCompleted([self] {
        engine::MainThreadDispatcher::Enqueue(self, [self] {
            if (self != nullptr) self.Get()->InitFirebaseConfig();
        });
    });

    ActiveLoading(false, kLoading);
    // Without a remote configuration the editor record is the last word; a configuration that
    // already parsed its records before this start is read at once.
    if (!FirebaseRemote::IsInstanceValid())
        recordFinal_ = true;
    else if (FirebaseRemote::Instance()->IsFirebaseGetDataCompleted())
        InitFirebaseConfig();
    StartRoutine("CheckFinishSetData", CheckFinishSetData());
    // This has an effect only if consent is already settled and a manager is present; otherwise
    // StartServicesWhenSettled or CheckFinishSetData tries again.
    InitAds();
    StartServicesWhenSettled();

    // The saved flag reads true once a first launch has been recorded, so this block is for the
    // run that finds it still false.
    if (!FirstOpen()) {
        SetFirstOpen(true);
        if (TrackingManager::IsInstanceValid()) {
            TrackingManager::Instance()->TrackAjustEvent(std::string(AdjustEventToken::first_open));
            TrackingManager::Instance()->TrackSingularEvent("first_open");
        }
        firstLaunchThisRun = true;
    }
}

// The handlers are registered outside this object and would outlive it. Resetting the ids to -1
// makes a second call harmless.
void API::OnDestroy() {
    if (defaultsHandler_ >= 0) FirebaseRemote::RemoveOnSetDefault(defaultsHandler_);
    if (completedHandler_ >= 0) FirebaseRemote::RemoveOnSetDataCompleted(completedHandler_);
    defaultsHandler_ = completedHandler_ = -1;
}

// Connects the messaging callbacks, replaces the record with the remote one and lets consent be
// decided. The callbacks hold a Ref and check it, since a token or message can arrive after this
// component is gone.
void API::InitFirebaseConfig() {
    engine::Ref<API> self(this);
    engine::MessagingService::SetTokenReceived([self](const std::string& token) {
        if (self == nullptr) return;
        API* api = self.Get();
        if (TrackingManager::IsInstanceValid()) TrackingManager::Instance()->UpdateUninstallToken(token);
        api->FirebaseMessagingToken = token;
        if (api->EventOnTokenReceived) api->EventOnTokenReceived(token);
    });
    engine::MessagingService::SetMessageReceived([self](const engine::MessagingService::Message& message) {
        if (self != nullptr && self.Get()->EventOnMessageReceived) self.Get()->EventOnMessageReceived(message);
    });
    if (FirebaseRemote::IsInstanceValid()) {
        try {
            std::string value = FirebaseRemote::Instance()->GetString(apiKey);
            ApiDebug(" FirebaseRemote - key " + apiKey + ":" + FirebaseRemote::LogPreview(value));
            // Parsing finishes before Set is called, so a failure leaves the old record whole
            // instead of half replaced.
            shared_->Set(std::make_shared<ApiInfor>(engine::JsonCodec::Parse<ApiInfor>(value)));
        } catch (const std::exception&) {
            // Unreadable: the previous record stays.
        }
    }
    engine::Log::SetEnabled(GetApiInfor()->IsEnableDebug);
    // Raised even when the remote text could not be parsed; otherwise Consent would stay Unknown
    // and the services would never start. It must follow Set, because Consent reads UseGDPR from
    // the record.
    recordFinal_ = true;
    StartServicesWhenSettled();
}

// Settled means that no question is open, not that the player agreed. With a final record and
// UseGDPR on, the state is Pending until GDPRShowed is true, then Settled for a yes and a no
// alike; InitAds and ConsentAllowsSending read the answer itself. Without an API instance there is
// nothing to wait for.
API::ConsentState API::Consent() {
    if (!IsInstanceValid()) return ConsentState::Settled;
    auto api = Instance();
    if (!api->recordFinal_) return ConsentState::Unknown;
    if (!api->GetApiInfor()->UseGDPR) return ConsentState::Settled;
    bool answered = GameTool::GameData::IsInstanceValid() && GameTool::GameData::Instance()->GDPRShowed();
    return answered ? ConsentState::Settled : ConsentState::Pending;
}

void API::Update() {
    // The consent screen saves its answer and moves on; the services follow in this frame.
    if (!servicesStarted_) StartServicesWhenSettled();
}

void API::LateUpdate() { cover_.Keep(); }

void API::StartServicesWhenSettled() {
    if (servicesStarted_ || IsDuplicate() || Consent() != ConsentState::Settled) return;
    // Raised before the work below, so the start is done once and Update stops polling.
    servicesStarted_ = true;
    InitAds();
    if (heldBanner_) {
        // The banner is moved out and the slot emptied before the call, because ShowBanner may
        // fill the same slot again. The local copy also keeps the extras alive during the call.
        HeldBanner banner = std::move(*heldBanner_);
        heldBanner_.reset();
        ShowBanner(banner.position, banner.place, &banner.extras);
    }
}

// Gives the configuration and the consent answer 5 s of real time before trying the ads again. If
// consent is still open then, InitAds does nothing and StartServicesWhenSettled takes over later.
engine::Routine API::CheckFinishSetData() {
    co_await engine::WaitRealtime(5.0);
    InitAds();
    // Only the menus carry the bottom banner; a night started within 5 s keeps its screen free.
    auto* scene = engine::SceneManager::GetActiveScene();
    std::string name = scene ? scene->Name() : "";
    if (name == "SplashScene" || name == "HomeScene")
        ShowBanner(BannerPosition::Bottom, LocationTracking::main_menu, nullptr);
}

// May be called repeatedly: finishSetData goes up only after adsManager has been initialised, so a
// call made too early leaves the way open for a later one.
void API::InitAds() {
    if (finishSetData) return;
    if (Consent() != ConsentState::Settled) return;
    auto info = GetApiInfor();
    if (adsManager == nullptr) return;
    // Without the player's consent the networks serve non-personalised ads only.
    bool personalised = GameTool::GameData::IsInstanceValid() && GameTool::GameData::Instance()->GDPR();
    // Set ahead of Init so that the manager has the player's choice when it starts.
    adsManager->nonPersonalizedAds = !personalised;
    adsManager->Init(*info);
    finishSetData = true;
    // Both references may point to the same manager, which must not be initialised twice.
    if (admobManager != nullptr && admobManager != adsManager) {
        admobManager->nonPersonalizedAds = !personalised;
        admobManager->Init(*info);
    }
}

// Shows the banner now, holds the request until the services start, or drops it when the record,
// the connection or a missing manager rules it out. IsBannerShowing and the BannerShowing event
// change together, so listeners can rely on either.
void API::ShowBanner(BannerPosition position, LocationTracking place, const AnalyticMap* extras) {
    auto info = GetApiInfor();
    if (IsEditor()) {
        CanvasDetechBanner::isShowBanner = true;
        // With fake ads disabled the editor only announces the banner and stops here; otherwise it
        // goes on along the same path as a device.
        if (DisableAdsFake) {
            if (info->IsUseBanner && !HasTurnOffInternet()) {
                engine::Log::Debug("Show Banner: Bottom");
                IsBannerShowing = true;
                EventDispatcher::PostEvent(EventID::BannerShowing, this, std::any(true));
            }
            return;
        }
    }
    if (!ServicesMayStart()) {
        // Made once the services start (a hide meanwhile drops it).
        heldBanner_ = HeldBanner{position, place, extras ? *extras : AnalyticMap{}};
        return;
    }
    if (!info->IsUseBanner || HasTurnOffInternet() || adsManager == nullptr) return;
    adsManager->ShowAdsBanner(position, place, extras);
    IsBannerShowing = true;
    EventDispatcher::PostEvent(EventID::BannerShowing, this, std::any(true));
}

void API::HideBanner() {
    // Cleared before the early returns, so a hidden banner cannot reappear when the services
    // start.
    heldBanner_.reset();
    if (IsEditor()) {
        engine::Log::Debug("Hide Banner");
        CanvasDetechBanner::isShowBanner = false;
        IsBannerShowing = false;
        EventDispatcher::PostEvent(EventID::BannerShowing, this, std::any(false));
        return;
    }
    if (adsManager == nullptr) return;
    adsManager->HideAdsBanner();
    IsBannerShowing = false;
    EventDispatcher::PostEvent(EventID::BannerShowing, this, std::any(false));
}

// Shared gate for both managers. A refused request is answered with false before this returns, so
// a caller waiting for the ad to end can go on; an accepted one is answered by the manager, and at
// most once.
void API::ShowInterstitialThrough(const engine::Ref<AdsManager>& manager, AdCallback callback, LocationTracking place,
                                  const AnalyticMap* extras) {
    AdCallback once = Once(std::move(callback));
    bool allowed = GetApiInfor()->IsUseInterstitial && !HasTurnOffInternet() && !(IsEditor() && DisableAdsFake) &&
                   manager != nullptr && ServicesMayStart();
    if (!allowed) {
        if (once) once(false);
        return;
    }
    // An empty callback is replaced by one that does nothing, so the manager receives something it
    // can call.
    manager->ShowAdsInterstitial(once ? once : [](bool) {}, place, extras);
}

void API::ShowFull(AdCallback callback, LocationTracking place, const AnalyticMap* extras) {
    ShowInterstitialThrough(adsManager, std::move(callback), place, extras);
}

void API::ShowFullAdmod(AdCallback callback, LocationTracking place, const AnalyticMap* extras) {
    ShowInterstitialThrough(admobManager, std::move(callback), place, extras);
}

// Keeps one callback in onRewardSuccess and answers it through CallbackRewardVideo whichever way
// the request ends. Some paths answer before this returns, so the caller must be ready for its
// callback at once.
void API::ShowReward(AdCallback callback, LocationTracking place, const AnalyticMap* extras) {
    // One request is pending at a time: an older one still waiting is answered first (with its
    // outcome when its ad has closed, false otherwise).
    if (onRewardSuccess && adsManager != nullptr) adsManager->DeliverClosedReward();
    if (onRewardSuccess) {
        AdCallback older = std::move(onRewardSuccess);
        // Cleared before the call, so the older callback no longer counts as pending while it
        // runs.
        onRewardSuccess = nullptr;
        older(false);
    }
    onRewardSuccess = std::move(callback);
    // Each request gets a new number. If request 4 is replaced by 5, a late result for 4 no longer
    // matches and cannot answer 5.
    uint64_t request = ++rewardRequest_;
    // Tracked before the availability checks, so requests that are refused below count as well.
    if (TrackingManager::IsInstanceValid())
        TrackingManager::Instance()->TrackAds(AdsType::rewarded, MonetizationState::request, place, extras);
    if (IsEditor() && DisableAdsFake) {
        CallbackRewardVideo(request, true);
        return;
    }
    if (adsManager == nullptr) {
        CallbackRewardVideo(request, false);
        return;
    }
    if (!ServicesMayStart()) {
        if (GameTool::ToastMgr::IsInstanceValid())
            GameTool::ToastMgr::Instance()->Show("Video Ads is unavailable at the moment");
        CallbackRewardVideo(request, false);
        return;
    }
    engine::Ref<API> self(this);
    adsManager->ShowAdsReward(Once([self, request](bool success) {
                                  if (self != nullptr) self.Get()->CallbackRewardVideo(request, success);
                              }),
                              place, extras);
}

void API::CallbackRewardVideo(uint64_t request, bool success) {
    // An answer for a request that was already answered (or replaced) is ignored.
    if (request != rewardRequest_ || !onRewardSuccess) return;
    ActiveLoading(false, kLoading);
    // The slot is emptied before the callback runs, so the callback may itself ask for another
    // reward without its request being wiped afterwards.
    AdCallback callback = std::move(onRewardSuccess);
    onRewardSuccess = nullptr;
    callback(success);
    // The toast and the UpdateData event follow the callback, so listeners see whatever the
    // callback has changed.
    if (success) {
        if (GameTool::ToastMgr::IsInstanceValid()) GameTool::ToastMgr::Instance()->Show("Success Reward");
        EventDispatcher::PostEvent(EventID::UpdateData, this);
    }
}

// The connection is checked first, so even the editor reports no reward while offline.
bool API::IsRewardLoaded() {
    if (HasTurnOffInternet()) return false;
    if (IsEditor()) return true;
    return ServicesMayStart() && adsManager != nullptr && adsManager->IsRewardAdReady();
}

bool API::HasTurnOffInternet() { return !engine::Reachability::IsReachable(); }

bool API::CanShowGDPR() const { return GetApiInfor()->UseGDPR; }

void API::RequestReview() {
    if (!GameTool::GameData::IsInstanceValid()) return;
    auto data = GameTool::GameData::Instance();
    // Asks only while the victory count is exactly 1 and the rated flag is unset; at 0 or 2
    // victories nothing happens.
    if (data->Rated() || data->VictoryCount() != 1) return;
    engine::StoreReview::RequestReviewFlow([](const engine::StoreReview::Flow& flow, const std::string& error) {
        if (!error.empty()) return;
        engine::StoreReview::LaunchReviewFlow(flow);
        // Marked as rated once the flow is launched, whatever the player does in it. After an
        // error the flag stays unset, so a later call may try again.
        if (GameTool::GameData::IsInstanceValid()) GameTool::GameData::Instance()->SetRated(true);
    });
}

// Judges by whether Android has a launch intent for the package, so an installed package without a
// launchable activity counts as absent. An error text is only logged and does not decide the
// result.
bool API::IsAppInstalled(const std::string& packageId) {
    if (!IsAndroid()) return false;
    engine::Log::Debug(" ********LaunchOtherApp " + packageId);
    std::string error;
    auto intent = engine::PackageManager::GetLaunchIntentForPackage(packageId, &error);
    if (!error.empty()) engine::Log::Debug("exception" + error);
    if (intent) {
        engine::Log::Debug("**** exist " + packageId);
        return true;
    }
    engine::Log::Debug("********* null " + packageId);
    return false;
}

void API::ShowLoading(std::function<void()> callback) { StartRoutine(OnShowLoading(std::move(callback))); }

engine::Routine API::OnShowLoading(std::function<void()> callback) {
    ActiveLoading(true, kLoading);
    co_await engine::WaitRealtime(GetApiInfor()->TimeLoading);
    // Hidden before the callback runs, so a callback that shows the overlay again is not undone.
    ActiveLoading(false, kLoading);
    if (callback) callback();
}

// The status text is set when hiding too, which puts the standard text back for the next showing.
// Either handle may be null, so this can be called before the overlay is built.
void API::ActiveLoading(bool active, const std::string& status) {
    if (loadingObj != nullptr) loadingObj->SetActive(active);
    SetLoadingInfoText(status);
}

void API::SetLoadingInfoText(const std::string& text) {
    if (loadingInfoText != nullptr) loadingInfoText->SetText(text);
}

void API::DisableLoadingWithTime(float seconds) {
    RestartRoutine("WaitDisableLoading", WaitDisableLoading(seconds));
}

engine::Routine API::WaitDisableLoading(float seconds) {
    co_await engine::Wait(seconds);
    ActiveLoading(false, kLoading);
}

void API::ApiDebug(const std::string& text) { FirebaseService::ApiDebug::Log(text); }

// Without game data this reads false, the same as a launch not yet recorded.
bool API::FirstOpen() const {
    return GameTool::GameData::IsInstanceValid() && GameTool::GameData::Instance()->FirstOpen();
}

void API::SetFirstOpen(bool value) {
    if (GameTool::GameData::IsInstanceValid()) GameTool::GameData::Instance()->SetFirstOpen(value);
}

// The editor mode is a run-time setting, and only the exact text "1" turns it on.
bool API::IsEditor() { return engine::Application::Setting("editor") == "1"; }

std::string API::SheetAddress(bool isAndroid) const {
    const std::string& sheet = isAndroid ? AndroidSheetId : IOSSheetId;
    const std::string& grid = isAndroid ? AndroidGridId : IOSGridId;
    std::string host = engine::Application::Setting("sheet-host", "https://sheets.invalid");
    return host + "/spreadsheet/ccc?key=" + sheet + "&usp=sharing&output=csv&id=KEY&gid=" + grid;
}

// Splits the text into rows and stops at the first line that is empty or has an empty first cell.
// "a,b,", "c,d", an empty line and "x" give the rows {a, b, ""} and {c, d}; "x" is never read.
std::vector<std::vector<std::string>> API::ParseSheet(const std::string& csv) {
    std::string text;
    for (char c : csv)
        if (c != '\r') text += c;
    std::vector<std::vector<std::string>> rows;
    std::stringstream lines(text);
    std::string line;
    while (std::getline(lines, line)) {
        std::vector<std::string> cells;
        std::stringstream cellStream(line);
        std::string cell;
        while (std::getline(cellStream, cell, ',')) cells.push_back(cell);
        // getline yields no cell after a final comma, so the empty last cell is added here to keep
        // the column count right.
        if (!line.empty() && line.back() == ',') cells.emplace_back();
        if (cells.empty() || cells.front().empty()) break;
        rows.push_back(std::move(cells));
    }
    return rows;
}

void API::LoadAdsIDFromGoogleSheet(const ApiInfor&, bool isAndroid) {
    std::string url = SheetAddress(isAndroid);
    if (!downloader) {
        engine::Log::Info("API: no downloader for the ad-id sheet");
        return;
    }
    std::string csv = downloader(url);
    engine::Log::Debug(csv);
    auto table = ParseSheet(csv);
    (void)table;  // the sheet's callback does nothing with it
}

}  // namespace Tollvar
