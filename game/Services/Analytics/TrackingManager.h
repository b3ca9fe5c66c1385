#pragma once
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "GameTool/SingletonComponent.h"
#include "GameTool/Resources/TollvarSettings.h"
#include "Services/Analytics/AFAnalytics.h"
#include "Services/Analytics/AnalyticID.h"
#include "Services/Analytics/IAnalytic.h"
#include "engine/time/Routine.h"

namespace Tollvar::Analytics {

// The analytics hub: turns the game's named events into calls on the full sinks (every event)
// and the limited sinks (ad impressions and interstitial clicks). Every builder puts its
// standard parameters first, in the vocabulary's order, then the caller's extras; extras may not
// repeat a standard name (the event is then logged as an error and not sent), and missing extras
// count as empty. A failing sink is logged and the other sinks still receive the event. Main
// thread only.
//
// Consent first: the sinks start (the analytics service and the attribution SDK are created and
// initialised) only once the consent question is settled (API::Consent). Until the record that
// asks it has been read, events are kept here, in order (at most kHeldLimit), and sent when it
// settles; while consent is asked for and not yet answered, events are dropped, so nothing of
// that moment is ever recorded. A declined consent (the saved GDPR answer) keeps every sink
// silent for good. The messaging token reaches the attribution SDK as its uninstall token under
// the same rule.
class TrackingManager : public GameTool::SingletonComponent<TrackingManager> {
public:
    std::string afDevKey;
    std::string afAppID;
    std::vector<std::shared_ptr<IAnalytic>> Analytics;
    std::vector<std::shared_ptr<IAnalytic>> LimitedAnalytics;
    std::shared_ptr<const TollvarSettings> tollvarSettings;
    std::string currentScreen = "spl";
    int adsType = 0;  // 0 none, 1 app-open, 2 interstitial, 3 rewarded

    static constexpr size_t kHeldLimit = 256;

    bool IsInited() const { return isInited_; }

    void TrackEvent(const std::string& name, const AnalyticMap* map = nullptr);
    void TrackLimitedEvent(const std::string& name, const AnalyticMap* map = nullptr);

    void TrackGamePlay(AnalyticID::GamePlayEvent event, int level, const AnalyticMap* extras = nullptr);
    void TrackGamePlaying(int level, AnalyticID::GamePlayingState state, const AnalyticMap* extras = nullptr);
    void TrackButtonGameScreen(AnalyticID::ScreenID screen, const std::string& button);
    void TrackGameEconomy(const std::string& currency, int value, AnalyticID::GameEconomyState state,
                          AnalyticID::LocationTracking location, const AnalyticMap* extras = nullptr);
    void TrackGameSkin(const std::string& type, int id, AnalyticID::GameSkinState state,
                       AnalyticID::LocationTracking location, const AnalyticMap* extras = nullptr);
    void TrackGameSkill(const std::string& type, AnalyticID::GameSkinState state, AnalyticID::LocationTracking location,
                        const AnalyticMap* extras = nullptr);
    void TrackAds(AnalyticID::AdsType type, AnalyticID::MonetizationState state, AnalyticID::LocationTracking location,
                  const AnalyticMap* extras = nullptr);
    void TrackUserBehavior(AnalyticID::UseBehaviourState state, AnalyticID::LocationTracking location,
                           const AnalyticMap* extras = nullptr);
    void TrackLevelFirstPlay(int level);
    void TrackLevelFirstVictory(int level);
    void TrackLevelFirstLose(int level);
    void TrackLevelFirstDead(int level);
    void TrackLevelFirstSkip(int level, const std::string& placement);

    // Marks the full-screen ad on screen (1 app-open, 2 interstitial, 3 rewarded) for the focus
    // events; the mark clears 2 s of real time after the last show or close.
    void ShowAdsEvent(int kind);
    void CloseAdsEvent();

    void TrackAfRevenue(const std::string& monetizationNetwork, const std::string& mediationNetwork, double revenue,
                        const std::map<std::string, std::string>& extra);
    void TrackAjustEvent(const std::string&) {}
    void TrackSingularEvent(const std::string&) {}
    void ADDTracking() {}

    // The attribution SDK's uninstall-tracking token (the messaging token); passed on once the
    // sinks run, the last one given wins.
    void UpdateUninstallToken(const std::string& token);

    // Events may be sent now: the consent question is settled and the player has not declined data
    // use (the saved GDPR answer).
    static bool ConsentAllowsSending();
    // Events kept until the consent question settles.
    size_t HeldEvents() const { return held_.size(); }

protected:
    void Start() override;
    void Update() override;
    void OnApplicationFocus(bool focused) override;

private:
    struct HeldEvent {
        bool limited;
        std::string name;
        std::optional<AnalyticMap> map;
    };

    // Follows the consent state: starts the sinks and sends the kept events once it is settled,
    // drops them while it is pending. False while the events may not go out yet.
    bool FollowConsent();
    void StartSinks();
    void Deliver(bool limited, const std::string& name, const AnalyticMap* map);
    engine::Routine CheckAdsBack();
    void SendBuilt(const std::string& name, AnalyticMap map, const AnalyticMap* extras);
    void SendTo(const std::vector<std::shared_ptr<IAnalytic>>& sinks, const std::string& name, const AnalyticMap* map);

    bool isInited_ = false;
    std::vector<HeldEvent> held_;
    bool heldOverflowLogged_ = false;
    std::string uninstallToken_;
    bool tokenPassed_ = true;
};

}  // namespace Tollvar::Analytics
