/*
 * Carries one play of a mode from its start to a win, a loss or a skip, and records each step in
 * analytics and in the level's saved play record. Awake publishes callbacks for the popups, and
 * Start subscribes to the Victory and Lose events before loading the level. A result sets the
 * status, schedules its popup and then tracks the end. currentLevel is read once at setup and
 * stays 0-based, while analytics and the popups get it plus one.
 */
#include "Modes/Base/GameManager.h"

#include "Data/Profile/GameData.h"
#include "GameTool/Events/EventDispatcher.h"
#include "GameTool/Events/EventDispatcherExtension.h"
#include "GameTool/Screens/CanvasManager.h"
#include "Night/Popups/PlayModeView.h"
#include "Services/Analytics/TrackingManager.h"
#include "engine/core/Log.h"

namespace Modes {

using GameTool::EventDispatcher;
using GameTool::EventID;
using GameTool::GameData;
using GameTool::eUIName;
using Tollvar::Analytics::TrackingManager;
namespace AnalyticID = Tollvar::Analytics::AnalyticID;

namespace {
// Without a screen manager the popup is dropped and an error is logged; the caller is not told.
void Push(eUIName name) {
    if (GameTool::CanvasManager::IsInstanceValid()) GameTool::CanvasManager::Instance()->Push(name);
    else engine::Log::Error("GameManager: no screen manager to show " + std::string(engine::EnumName(name)));
}
}  // namespace

// The text stays empty when there is no profile or the night has no map entry, but the "mode" key
// is still sent.
Tollvar::Analytics::AnalyticMap GameManager::ModeParameter() {
    std::string mode;
    if (GameData::IsInstanceValid()) {
        auto data = GameData::Instance();
        if (const GameTool::InfoMap* map = data->mapModeResourceData.GetInfoMapWithNight(data->CurrentNight()))
            mode = map->ModeText;
    }
    return {{"mode", mode}};
}

void GameManager::Awake() {
    SingletonComponent::Awake();
    // A duplicate must not install its view over the one from the real instance. OnDestroy makes
    // the same test, so a duplicate does not clear that view either.
    if (IsDuplicate()) return;
    // The popups' view of this mode: the revive comes back here; the defeat shows the doll.
    Night::PlayModeView view;
    view.night = GameData::IsInstanceValid() ? GameData::Instance()->CurrentNight() : 0;
    // The view's callbacks can be called after this object is gone, so they hold a reference and
    // fall back to 0 or do nothing.
    engine::Ref<GameManager> self(this);
    view.revive = [self] {
        if (self != nullptr) self->Revive();
    };
    view.killer = [] { return GameTool::BossType::SlowMurka; };
    view.level = [self] { return self != nullptr ? self->currentLevel + 1 : 0; };
    view.modeExtras = [] { return ModeParameter(); };
    view.coinCollect = [self] { return self != nullptr ? self->CoinCollected : 0; };
    view.diamondCollect = [self] { return self != nullptr ? self->DiamondCollected : 0; };
    // Installed with this object as owner, which is what OnDestroy passes to Clear.
    Night::PlayModeView::Install(engine::Ref<engine::Object>(this), std::move(view));
}

void GameManager::Start() {
    // The callbacks are kept in fields because OnDestroy needs the same ones to unregister.
    victoryListener_ = GameTool::EventCallback::Bind(this, &GameManager::VictoryEventRegisterListener);
    loseListener_ = GameTool::EventCallback::Bind(this, &GameManager::LoseEventRegisterListener);
    EventDispatcher::RegisterListener(EventID::Victory, victoryListener_);
    EventDispatcher::RegisterListener(EventID::Lose, loseListener_);
    SetUpStart();
}

void GameManager::OnDestroy() {
    if (IsDuplicate()) return;
    // Both are still empty if the object is destroyed before Start has run.
    if (!victoryListener_.IsEmpty()) EventDispatcher::RemoveListener(EventID::Victory, victoryListener_);
    if (!loseListener_.IsEmpty()) EventDispatcher::RemoveListener(EventID::Lose, loseListener_);
    Night::PlayModeView::Clear(this);
}

void GameManager::VictoryEventRegisterListener() { Victory(); }

void GameManager::LoseEventRegisterListener() { Lose(); }

// The level and its record are loaded before TrackingPlaygame, which reports the one and counts in
// the other. Without a profile the level keeps its value and the start is still tracked.
void GameManager::SetUpStart() {
    if (GameData::IsInstanceValid()) {
        auto data = GameData::Instance();
        currentLevel = data->CurrentLevel();
        levelPlayData = data->GetLevelPlayInfoData(currentLevel);
    }
    TrackingPlaygame();
}

void GameManager::Victory() {
    gameplayStatus = GamePlayState::win;
    if (GameData::IsInstanceValid()) {
        auto data = GameData::Instance();
        // Only the saved level advances. currentLevel keeps the level just played, so after
        // winning level index 4 the profile holds 5 and TrackingVictory still reports 4 + 1 = 5.
        data->SetCurrentLevel(data->CurrentLevel() + 1);
    }
    engine::Ref<GameManager> self(this);
    // The popup waits for the delay, 3 seconds by default, but the tracking below runs
    // immediately.
    Invoke("ShowVictoryPopup", delayTimeShowVictory, [self] {
        if (self != nullptr) self->ShowVictoryPopup();
    });
    TrackingVictory();
}

void GameManager::ShowVictoryPopup() { Push(eUIName::VictoryPopup); }

void GameManager::Lose() {
    gameplayStatus = GamePlayState::lose;
    engine::Ref<GameManager> self(this);
    Invoke("ShowLosePopup", delayTimeShowLose, [self] {
        if (self != nullptr) self->ShowLosePopup();
    });
    TrackingLose();
}

void GameManager::ShowLosePopup() { Push(eUIName::LosePopup); }

// With the default limit of 1, the first call finds 0 >= 1 false, raises the count to 1 and
// schedules the offer; the second finds 1 >= 1 and goes to Lose. With limitRevive off, the offer
// is made each time and the count is left alone.
void GameManager::CheckRevive() {
    gameplayStatus = GamePlayState::lose;
    if (limitRevive) {
        if (currentCountShowRevive >= maxCountShowRevive) {
            Lose();
            return;
        }
        currentCountShowRevive += 1;
    }
    engine::Ref<GameManager> self(this);
    Invoke("ShowRevivePopup", delayTimeShowRevive, [self] {
        if (self != nullptr) self->ShowRevivePopup();
    });
}

// Only sets the status and posts the event; bringing the character back is up to the listeners.
// The count of offers is not reset, so the limit holds for the whole play.
void GameManager::Revive() {
    gameplayStatus = GamePlayState::playing;
    GameTool::PostEvent(this, EventID::PlayerRevive);
}

void GameManager::ShowRevivePopup() { Push(eUIName::RevivePopup); }

// Advances the saved level as Victory does, but schedules no popup and leaves gameplayStatus as it
// was.
void GameManager::SkipLevel(const std::string& placement) {
    if (GameData::IsInstanceValid()) {
        auto data = GameData::Instance();
        data->SetCurrentLevel(data->CurrentLevel() + 1);
    }
    TrackingSkip(placement);
}

// Adds to this play's totals, which the popups read through the view; types other than Diamond and
// Coin are ignored.
void GameManager::CollectResources(GameTool::ItemResourceType type, int value) {
    if (type == GameTool::ItemResourceType::Diamond) DiamondCollected += value;
    else if (type == GameTool::ItemResourceType::Coin) CoinCollected += value;
}

void GameManager::TrackEnd(GamePlayState state) {
    if (!TrackingManager::IsInstanceValid()) return;
    auto extras = ModeParameter();
    // The state is added to the mode parameter, so an end event carries both.
    extras.emplace_back("state", Tollvar::Analytics::EnumValue(state));
    TrackingManager::Instance()->TrackGamePlay(AnalyticID::GamePlayEvent::game_end, currentLevel + 1, &extras);
}

void GameManager::SaveRecord() {
    if (levelPlayData != nullptr && GameData::IsInstanceValid()) GameData::Instance()->SetLevelPlayInfoData(*levelPlayData);
}

// The first-play event depends on playCount still being 0, so the count goes up only after
// tracking. With no record, game_start is still sent but nothing is counted or saved.
void GameManager::TrackingPlaygame() {
    int level = currentLevel + 1;
    if (TrackingManager::IsInstanceValid()) {
        auto tracking = TrackingManager::Instance();
        if (levelPlayData != nullptr && levelPlayData->playCount <= 0) tracking->TrackLevelFirstPlay(level);
        auto extras = ModeParameter();
        tracking->TrackGamePlay(AnalyticID::GamePlayEvent::game_start, level, &extras);
    }
    if (levelPlayData == nullptr) return;
    levelPlayData->playCount += 1;
    SaveRecord();
}

// Same order as at the start of a play: test for the first victory, send the end event, then count
// and save. Raising victoryCount earlier would suppress the first-victory event.
void GameManager::TrackingVictory() {
    if (levelPlayData != nullptr && levelPlayData->victoryCount <= 0 && TrackingManager::IsInstanceValid())
        TrackingManager::Instance()->TrackLevelFirstVictory(currentLevel + 1);
    TrackEnd(GamePlayState::win);
    if (levelPlayData == nullptr) return;
    levelPlayData->victoryCount += 1;
    SaveRecord();
}

void GameManager::TrackingLose() {
    if (levelPlayData != nullptr && levelPlayData->loseCount <= 0 && TrackingManager::IsInstanceValid())
        TrackingManager::Instance()->TrackLevelFirstLose(currentLevel + 1);
    TrackEnd(GamePlayState::lose);
    // The end event above does not depend on the record; only the count and the save do.
    if (levelPlayData == nullptr) return;
    levelPlayData->loseCount += 1;
    SaveRecord();
}

// The placement goes out only with the first-skip event; game_end carries just the mode and the
// state.
void GameManager::TrackingSkip(const std::string& placement) {
    if (levelPlayData != nullptr && levelPlayData->skipCount <= 0 && TrackingManager::IsInstanceValid())
        TrackingManager::Instance()->TrackLevelFirstSkip(currentLevel + 1, placement);
    TrackEnd(GamePlayState::skip);
    if (levelPlayData == nullptr) return;
    levelPlayData->skipCount += 1;
    SaveRecord();
}

}  // namespace Modes
