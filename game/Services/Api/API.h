#pragma once
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "GameTool/SingletonComponent.h"
#include "Services/Ads/AdCover.h"
#include "Services/Ads/AdRequest.h"
#include "Services/Ads/AdsManager.h"
#include "Services/Ads/BannerPosition.h"
#include "Services/Api/ApiInfor.h"
#include "engine/core/Ref.h"
#include "engine/services/MessagingService.h"
#include "engine/time/Routine.h"

namespace engine {
class GameObject;
class Text;
}  // namespace engine

namespace Tollvar {

// The services facade: the one entry point for ads, the loading overlay, reachability, the
// consent switch, the store review and the installed-application test. Lives under the
// persistent root.
//
// Ad request contract: every interstitial and rewarded request answers its callback exactly
// once, on the main thread. Rewarded: true only when the reward was earned during this showing;
// no ad ready, a failure to show or no ad manager answer false at once; a closed ad answers 0.5 s
// of real time after the close; a newer request first answers a still-pending older one with
// false. The overlay is hidden before the callback; on true "Success Reward" and UpdateData
// follow it. Interstitial: false at once when the facade refuses (switched off, offline, editor
// fake mode, no manager); otherwise the manager answers when the attempt ends.
//
// The remote "api_infor" record is read on the main thread in the frame after the configuration's
// worker has parsed every record; readers on any thread see the old or the new record whole.
//
// Consent comes before every service. Whether the player must be asked is the remote record's
// UseGDPR, so until that record has been read (or when there is no remote configuration, the
// editor record is final) the consent state is unknown; while it is unknown, or while consent is
// asked for and the consent screen not yet answered (profile GDPRShowed), nothing reaches an ad
// network: the networks are not started, the app-open ads neither load nor show, a banner request
// waits and is made once the services start, interstitial and rewarded requests answer false
// at once. The analytics hub keeps the events of the unknown moments and drops those of the
// pending ones. Once settled (not asked for, or answered either way) the services start at once,
// wherever the game is, as they would have at launch; a declined consent starts the networks
// non-personalised and keeps analytics off.
//
// Full-screen ads hold the game's clock still while they cover it (see AdCover): interstitial
// and rewarded ads in every scene, app-open ads over the night.
//
// The desktop program is a device build (IsEditor() is false), so ads go to the stand-in
// networks; the editor's fake mode is reached with the "editor" setting (tests).
class API : public GameTool::SingletonComponent<API> {
public:
    std::string apiKey = "api_infor";
    engine::Ref<engine::GameObject> loadingObj;
    engine::Ref<engine::Text> loadingInfoText;
    engine::Ref<engine::GameObject> appOpenAdBG;
    bool DisableAdsFake = true;
    static inline bool IsBannerShowing = false;
    ApiInfor ApiInforAndroid = DefaultEditorRecord();
    ApiInfor ApiInforIOS = DefaultEditorRecord();
    std::string AndroidSheetId, AndroidGridId = "2018872717", IOSSheetId, IOSGridId = "0";
    engine::Ref<AdsManager> adsManager;
    engine::Ref<AdsManager> admobManager;
    bool finishSetData = false;
    std::function<void(const std::string& token)> EventOnTokenReceived;
    std::function<void(const engine::MessagingService::Message&)> EventOnMessageReceived;
    std::string FirebaseMessagingToken;

    // The live record (replaced as a whole by the remote value; safe to read on any thread).
    std::shared_ptr<const ApiInfor> GetApiInfor() const;

    // Unknown: the record that says whether consent is needed has not been read yet; Pending:
    // consent is needed and not yet answered; Settled: the services may run.
    enum class ConsentState { Unknown, Pending, Settled };
    // This run's consent state; Settled without a facade (nothing asks for consent then).
    static ConsentState Consent();
    static bool ServicesMayStart() { return Consent() == ConsentState::Settled; }
    // The hold on the game's clock while full-screen ads cover it.
    AdCover& Cover() { return cover_; }

    void ShowBanner(BannerPosition position, LocationTracking place, const AnalyticMap* extras = nullptr);
    void HideBanner();
    void ShowFull(AdCallback callback, LocationTracking place, const AnalyticMap* extras = nullptr);
    void ShowFullAdmod(AdCallback callback, LocationTracking place, const AnalyticMap* extras = nullptr);
    void ShowReward(AdCallback callback, LocationTracking place, const AnalyticMap* extras = nullptr);
    bool IsRewardLoaded();
    static bool HasTurnOffInternet();
    bool CanShowGDPR() const;
    void RequestReview();
    bool IsAppInstalled(const std::string& packageId);

    void ShowLoading(std::function<void()> callback);
    engine::Routine OnShowLoading(std::function<void()> callback);
    void ActiveLoading(bool active, const std::string& status);
    void SetLoadingInfoText(const std::string& text);
    void DisableLoadingWithTime(float seconds);
    static void ApiDebug(const std::string& text);

    bool FirstOpen() const;
    void SetFirstOpen(bool value);
    static bool IsEditor();
    static bool IsAndroid() { return true; }
    static bool IsIOS() { return false; }

    // The ad-id sheet: its CSV export address and parser. The download goes through `downloader`
    // (none on the desktop: the loader logs and hands an empty table on).
    using SheetDownloader = std::function<std::string(const std::string& url)>;
    static inline SheetDownloader downloader;
    void LoadAdsIDFromGoogleSheet(const ApiInfor& info, bool isAndroid);
    std::string SheetAddress(bool isAndroid) const;
    static std::vector<std::vector<std::string>> ParseSheet(const std::string& csv);

    void GotoStore() {}
    void GotoGame() {}
    void UpdateGameVersion() {}
    void ShowAppOpenAdBG(bool) {}

    // True once this run made the first-launch step (the splash then opens the profile popup).
    static inline bool firstLaunchThisRun = false;

protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    void LateUpdate() override;
    void OnDestroy() override;

private:
    struct Shared;

    static ApiInfor DefaultEditorRecord();
    void BuildLoadingOverlay();
    void InitAds();
    engine::Routine CheckFinishSetData();
    engine::Routine WaitDisableLoading(float seconds);
    void CallbackRewardVideo(uint64_t request, bool success);
    void ShowInterstitialThrough(const engine::Ref<AdsManager>& manager, AdCallback callback, LocationTracking place,
                                 const AnalyticMap* extras);
    void InitFirebaseConfig();
    // Starts the services the first time the consent state is settled.
    void StartServicesWhenSettled();

    struct HeldBanner {
        BannerPosition position;
        LocationTracking place;
        AnalyticMap extras;
    };

    std::shared_ptr<Shared> shared_;
    AdCallback onRewardSuccess;
    uint64_t rewardRequest_ = 0;
    int defaultsHandler_ = -1;
    int completedHandler_ = -1;
    bool recordFinal_ = false;      // the record in force decides the consent question
    bool servicesStarted_ = false;  // the consent state has been settled in this run
    std::optional<HeldBanner> heldBanner_;
    AdCover cover_;
};

}  // namespace Tollvar
