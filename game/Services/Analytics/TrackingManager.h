#pragma once
#include <memory>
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
// count as empty. Nothing is sent without the player's consent (see ConsentAllowsSending). A
// failing sink is logged and the other sinks still receive the event. Main thread only.
class TrackingManager : public GameTool::SingletonComponent<TrackingManager> {
public:
    std::string afDevKey;
    std::string afAppID;
    std::vector<std::shared_ptr<IAnalytic>> Analytics;
    std::vector<std::shared_ptr<IAnalytic>> LimitedAnalytics;
    std::shared_ptr<const TollvarSettings> tollvarSettings;
    std::string currentScreen = "spl";
    int adsType = 0;  // 0 none, 1 app-open, 2 interstitial, 3 rewarded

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

    // Events may be sent: the player has not declined data use (the saved GDPR answer), and, where
    // the remote record asks for consent, the consent screen has been answered.
    static bool ConsentAllowsSending();

protected:
    void Start() override;
    void OnApplicationFocus(bool focused) override;

private:
    engine::Routine CheckAdsBack();
    void SendBuilt(const std::string& name, AnalyticMap map, const AnalyticMap* extras);
    void SendTo(const std::vector<std::shared_ptr<IAnalytic>>& sinks, const std::string& name, const AnalyticMap* map);

    bool isInited_ = false;
};

}  // namespace Tollvar::Analytics
