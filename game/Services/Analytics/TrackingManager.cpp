/*
 * Gates the game's events behind the consent state and hands them to two lists of sinks. The
 * builders assemble a map and pass it through SendBuilt to SendTo, which holds, drops or delivers
 * the event; Deliver then calls the sinks. FollowConsent runs in Start, on every Update and before
 * a send, and it starts the sinks, flushes the held events and passes on the uninstall token. It
 * can start the sinks only after Start has loaded tollvarSettings.
 */
#include "Services/Analytics/TrackingManager.h"

#include "Data/Profile/GameData.h"
#include "Services/Analytics/FirebaseAnalytics.h"
#include "Services/Analytics/Utility.h"
#include "Services/Api/API.h"
#include "engine/core/Log.h"

namespace Tollvar::Analytics {

using namespace AnalyticID;

void TrackingManager::Start() {
    tollvarSettings = TollvarSettings::Load();
    afDevKey = tollvarSettings->afDevKey;
    afAppID = tollvarSettings->afAppID;
    FollowConsent();
}

void TrackingManager::Update() { FollowConsent(); }

// FollowConsent calls this only while isInited_ is false. The flag goes up last, after both sinks
// have been through Init, so nothing is delivered to a half-built list.
void TrackingManager::StartSinks() {
    Analytics.clear();
    auto firebase = std::make_shared<FirebaseAnalytics>();
    Analytics.push_back(firebase);
    firebase->Init({});

    if (afDevKey.empty()) engine::Log::Error("AF Key is empty ! Can't Publish this version ");
    auto attribution = std::make_shared<AFAnalytics>();
    LimitedAnalytics.push_back(attribution);
    attribution->Init({afDevKey, afAppID});
    isInited_ = true;
}

// Unknown leaves the held events for a later call, while Pending or a declined answer discards
// them. True means that the sinks run and the held events are out, so the caller may deliver at
// once.
bool TrackingManager::FollowConsent() {
    switch (API::Consent()) {
        case API::ConsentState::Unknown: return false;
        case API::ConsentState::Pending:
            held_.clear();
            return false;
        case API::ConsentState::Settled: break;
    }
    if (!ConsentAllowsSending()) {
        held_.clear();
        return false;
    }
    if (!isInited_ && tollvarSettings) StartSinks();
    if (!isInited_) return false;
    // The list is moved out before the loop, so an event tracked from inside a sink cannot change
    // the vector being walked.
    std::vector<HeldEvent> held = std::move(held_);
    held_.clear();
    for (auto& event : held) Deliver(event.limited, event.name, event.map ? &*event.map : nullptr);
    // The flag starts true, so no token is passed until UpdateUninstallToken lowers it.
    if (!tokenPassed_) {
        tokenPassed_ = true;
        for (auto& sink : LimitedAnalytics)
            if (auto af = std::dynamic_pointer_cast<AFAnalytics>(sink)) af->UpdateServerUninstallToken(uninstallToken_);
    }
    return true;
}

bool TrackingManager::ConsentAllowsSending() {
    // Settled alone is not enough: Consent also reports it when the record asks no question, and
    // the saved answer still decides here. Without game data there is no answer to read, which
    // counts as no.
    if (API::Consent() != API::ConsentState::Settled || !GameTool::GameData::IsInstanceValid()) return false;
    return GameTool::GameData::Instance()->GDPR();
}

void TrackingManager::UpdateUninstallToken(const std::string& token) {
    uninstallToken_ = token;
    // Lowering the flag makes FollowConsent hand over the token now if the sinks may run, or from
    // a later Update otherwise.
    tokenPassed_ = false;
    FollowConsent();
}

void TrackingManager::SendTo(const std::vector<std::shared_ptr<IAnalytic>>& sinks, const std::string& name,
                             const AnalyticMap* map) {
    // The list is recognised by its address, so callers must pass the member itself; a copy of
    // LimitedAnalytics would be taken for the full list.
    bool limited = &sinks == &LimitedAnalytics;
    if (API::Consent() == API::ConsentState::Unknown) {
        // With a limit of 256, the 257th event is the first to be dropped, and the warning appears
        // once however many follow.
        if (held_.size() < kHeldLimit) {
            // The map is copied because the pointer may lead to a caller's local, as it does for
            // SendBuilt.
            held_.push_back({limited, name, map ? std::optional<AnalyticMap>(*map) : std::nullopt});
        } else if (!heldOverflowLogged_) {
            heldOverflowLogged_ = true;
            engine::Log::Warning("TrackingManager: too many events before consent is known; later ones are dropped");
        }
        return;
    }
    // This flushes the held events first, so the current event goes out after the older ones.
    if (!FollowConsent()) return;
    Deliver(limited, name, map);
}

void TrackingManager::Deliver(bool limited, const std::string& name, const AnalyticMap* map) {
    for (auto& sink : limited ? LimitedAnalytics : Analytics) {
        if (!sink) continue;
        // The try block sits inside the loop so that one sink's exception does not keep the event
        // from the next sink.
        try {
            if (map)
                sink->TrackEvent(name, *map);
            else
                sink->TrackEvent(name);
        } catch (const std::exception& e) {
            engine::Log::Error("TrackingManager: a sink failed on " + name + ": " + e.what());
        }
    }
}

void TrackingManager::TrackEvent(const std::string& name, const AnalyticMap* map) { SendTo(Analytics, name, map); }
void TrackingManager::TrackLimitedEvent(const std::string& name, const AnalyticMap* map) {
    SendTo(LimitedAnalytics, name, map);
}

// Takes the map by value, so the extras can be appended without touching the caller's. For
// "game_skin", an extra named "id" matches the standard entry at position 1 and the whole event is
// abandoned, not just that extra.
void TrackingManager::SendBuilt(const std::string& name, AnalyticMap map, const AnalyticMap* extras) {
    if (extras) {
        for (auto& [key, value] : *extras) {
            if (IndexOf(map, key) >= 0) {
                engine::Log::Error("TrackingManager: extra parameter \"" + key + "\" repeats a standard one; " + name +
                                   " not sent");
                return;
            }
        }
        Utility::AddRange(&map, extras);
    }
    TrackEvent(name, &map);
}

// The level is boxed as a string, so level 7 reaches the sinks as the text "7" and not as an
// integer.
void TrackingManager::TrackGamePlay(GamePlayEvent event, int level, const AnalyticMap* extras) {
    SendBuilt(engine::EnumName(event), {{"level", std::to_string(level)}}, extras);
}

void TrackingManager::TrackGamePlaying(int level, GamePlayingState state, const AnalyticMap* extras) {
    SendBuilt("game_playing", {{"level", std::to_string(level)}, {"state", EnumValue(state)}}, extras);
}

void TrackingManager::TrackButtonGameScreen(ScreenID screen, const std::string& button) {
    // The name is remembered even if the event itself is held or dropped, because
    // OnApplicationFocus reports it later.
    currentScreen = engine::EnumName(screen);
    SendBuilt("game_screen", {{"screen", EnumValue(screen)}, {"button", button}}, nullptr);
}

void TrackingManager::TrackGameEconomy(const std::string& currency, int value, GameEconomyState state,
                                       LocationTracking location, const AnalyticMap* extras) {
    SendBuilt("game_economy",
              {{"currency", currency},
               {"value", std::to_string(value)},
               {"state", EnumValue(state)},
               {"location", EnumValue(location)}},
              extras);
}

void TrackingManager::TrackGameSkin(const std::string& type, int id, GameSkinState state, LocationTracking location,
                                    const AnalyticMap* extras) {
    SendBuilt("game_skin",
              {{"type", type}, {"id", std::to_string(id)}, {"state", EnumValue(state)}, {"location", EnumValue(location)}},
              extras);
}

void TrackingManager::TrackGameSkill(const std::string& type, GameSkinState state, LocationTracking location,
                                     const AnalyticMap* extras) {
    SendBuilt("game_skill", {{"type", type}, {"state", EnumValue(state)}, {"location", EnumValue(location)}}, extras);
}

void TrackingManager::TrackAds(AdsType type, MonetizationState state, LocationTracking location,
                               const AnalyticMap* extras) {
    SendBuilt("ads", {{"type", EnumValue(type)}, {"state", EnumValue(state)}, {"location", EnumValue(location)}}, extras);
}

void TrackingManager::TrackUserBehavior(UseBehaviourState state, LocationTracking location, const AnalyticMap* extras) {
    SendBuilt("user_behaviour", {{"state", EnumValue(state)}, {"location", EnumValue(location)}}, extras);
}

// The level is part of the event name and there is no map: level 3 gives "Lv_Start_3" through the
// sinks' parameterless overload.
void TrackingManager::TrackLevelFirstPlay(int level) { TrackEvent("Lv_Start_" + std::to_string(level)); }
void TrackingManager::TrackLevelFirstVictory(int level) { TrackEvent("Lv_Com_" + std::to_string(level)); }
void TrackingManager::TrackLevelFirstLose(int level) { TrackEvent("Lv_Lose_" + std::to_string(level)); }
void TrackingManager::TrackLevelFirstDead(int level) { TrackEvent("Lv_Dead_" + std::to_string(level)); }

void TrackingManager::TrackLevelFirstSkip(int level, const std::string& placement) {
    SendBuilt("LV_first_skip", {{"id", std::to_string(level)}, {"placement", placement}}, nullptr);
}

void TrackingManager::ShowAdsEvent(int kind) {
    adsType = kind;
    StartRoutine("CheckAdsBack", CheckAdsBack());
}

void TrackingManager::CloseAdsEvent() { StartRoutine("CheckAdsBack", CheckAdsBack()); }

engine::Routine TrackingManager::CheckAdsBack() {
    co_await engine::WaitRealtime(2.0);
    adsType = 0;
}

// A marked ad takes the place of the current screen: losing focus with adsType 2 sends
// "app_ignore" with screen "inter", and with adsType 0 it sends currentScreen.
void TrackingManager::OnApplicationFocus(bool focused) {
    std::string screen = adsType == 1 ? "appopen" : adsType == 2 ? "inter" : adsType == 3 ? "reward" : currentScreen;
    AnalyticMap map = {{"screen", screen}};
    TrackEvent(focused ? "app_back" : "app_ignore", &map);
}

void TrackingManager::TrackAfRevenue(const std::string& monetizationNetwork, const std::string& mediationNetwork,
                                     double revenue, const std::map<std::string, std::string>& extra) {
    // Revenue reports are not held: one that arrives before consent allows sending is lost.
    if (!FollowConsent()) return;
    for (auto& sink : LimitedAnalytics)
        if (auto af = std::dynamic_pointer_cast<AFAnalytics>(sink))
            af->LogAdRevenue(monetizationNetwork, mediationNetwork, revenue, extra);
}

}  // namespace Tollvar::Analytics
