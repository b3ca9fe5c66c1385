/*
 * Runs the race's life cycle between the level, the screens and the player's saved data.
 * SetUpStart reads the level's data and opens the screens, PlayGame and Revive pass on to the
 * level controller after the base class, and Victory and Lose set the status at once but open
 * their popup after a delay. Boosters arrive through a callback that Awake puts into the play mode
 * view, and CheckSkillAdded applies them to the level. The other managers are looked up at each
 * use, and a missing one skips its step.
 */
#include "Modes/RedLight/RglModeManager.h"

#include "Data/Profile/GameData.h"
#include "GameTool/Audio/AudioManager.h"
#include "GameTool/Screens/CanvasManager.h"
#include "Modes/RedLight/BossSlowMurkaController.h"
#include "Modes/RedLight/CharacterRglController.h"
#include "Modes/RedLight/RglLevelController.h"
#include "Modes/RedLight/RglMenu.h"
#include "Night/GameController.h"
#include "Night/Popups/PlayModeView.h"
#include "Presentation/World/CameraController.h"
#include "Services/Analytics/TrackingManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/StateDump.h"

namespace Modes {

using GameTool::GameData;
using GameTool::eUIName;
using Tollvar::Analytics::TrackingManager;
namespace AnalyticID = Tollvar::Analytics::AnalyticID;

namespace {
// Null when no level controller exists; callers test for it, so their call then has no effect on
// the race.
engine::Ref<RglLevelController> Level() {
    return RglLevelController::IsInstanceValid() ? RglLevelController::Instance() : engine::Ref<RglLevelController>();
}
// A screen that cannot be shown is logged as an error, since the player would otherwise be left
// waiting with no trace of the reason.
void Push(eUIName name) {
    if (GameTool::CanvasManager::IsInstanceValid()) GameTool::CanvasManager::Instance()->Push(name);
    else engine::Log::Error("RglModeManager: no screen manager to show " + std::string(engine::EnumName(name)));
}
void TrackPlaying(AnalyticID::GamePlayingState state) {
    if (!TrackingManager::IsInstanceValid()) return;
    auto extras = GameManager::ModeParameter();
    TrackingManager::Instance()->TrackGamePlaying(0, state, &extras);
}
}  // namespace

void RglModeManager::Awake() {
    GameManager::Awake();
    // The base Awake runs first, and a duplicate stops here so that it does not replace the
    // callback installed by the real manager.
    if (IsDuplicate()) return;
    // The booster trial's rewarded boosters come back here.
    const Night::PlayModeView* installed = Night::PlayModeView::Current();
    if (installed == nullptr) return;
    // Works on a copy of the installed view: the night and the booster callback are changed and
    // everything else the view holds is carried over.
    Night::PlayModeView view = *installed;
    view.night = rules_->ModeIndex();
    engine::Ref<RglModeManager> self(this);
    view.checkSkillAdded = [self](GameTool::SkillNameType skill) {
        // The view can still hold this callback after the manager is gone, hence the test.
        if (self != nullptr) self->CheckSkillAdded(skill);
    };
    Night::PlayModeView::Install(engine::Ref<engine::Object>(this), std::move(view));
}

void RglModeManager::SetUpStart() {
    if (GameData::IsInstanceValid()) {
        auto data = GameData::Instance();
        currentLevel = data->CurrentNight();
        int index = data->mapModeResourceData.IndexOfMapWithNight(currentLevel);
        // A negative index is raised to 0, so the lookup falls back to the first entry.
        levelPlayData = data->GetLevelPlayInfoData(std::max(index, 0));
    }
    // The HUD is pushed before the booster popup, so the popup opens on top of it.
    Push(eUIName::RglMenu);
    if (GameTool::CameraController::IsInstanceValid()) GameTool::CameraController::Instance()->ChangeCameraSizeFollowResolution();
    // A play count of 1 opens no booster popup; 2 is the first that does.
    if (levelPlayData != nullptr && levelPlayData->playCount > 1) Push(eUIName::ShopBoosterRglModePopup);
    if (GameTool::AudioManager::IsInstanceValid()) {
        auto audio = GameTool::AudioManager::Instance();
        audio->Fade(1, 1);
        audio->PlayMusic(rules_->music, true);
    }
}

// Reached from the HUD's first press, while the status is still none. The base class goes first,
// then the level starts.
void RglModeManager::PlayGame() {
    GameManager::PlayGame();
    if (auto level = Level()) level->PlayGame();
}

void RglModeManager::Victory() {
    gameplayStatus = GamePlayState::win;
    if (GameData::IsInstanceValid()) {
        auto data = GameData::Instance();
        // The level number is raised at once and not with the popup, so the progress does not
        // depend on the delay running out: winning at level 7 stores 8.
        data->SetCurrentLevel(data->CurrentLevel() + 1);
    }
    engine::Ref<RglModeManager> self(this);
    Invoke("ShowVictoryPopup", delayTimeShowVictory, [self] {
        if (self != nullptr) self->ShowVictoryPopup();
    });
}

void RglModeManager::ShowVictoryPopup() {
    // The challenge flag is read when the popup opens, after the delay, not at the moment of the
    // win.
    Push(Night::GameController::isPlayChallenge ? eUIName::VictoryChallengePopup : eUIName::VictoryPopup);
}

void RglModeManager::Lose() {
    gameplayStatus = GamePlayState::lose;
    engine::Ref<RglModeManager> self(this);
    Invoke("ShowLosePopup", delayTimeShowLose, [self] {
        if (self != nullptr) self->ShowLosePopup();
    });
    // The death is tracked right away, while the popup is still waiting for its delay.
    TrackPlaying(AnalyticID::GamePlayingState::dead);
}

void RglModeManager::Revive() {
    GameManager::Revive();
    if (auto level = Level()) level->Revive();
    // The revive popup tracks the revive, once.
}

// The skill is recorded whatever its kind, but just two kinds have an effect here: more time goes
// to the level, and speed goes to the player's walker.
void RglModeManager::CheckSkillAdded(GameTool::SkillNameType skill) {
    listSkillAdded.push_back(skill);
    if (skill == GameTool::SkillNameType::MoreTime) MoreTime();
    else if (skill == GameTool::SkillNameType::BoostSpeed) SetBoostSpeed();
}

void RglModeManager::MoreTime() {
    if (auto level = Level()) level->SetMoreTime();
}

void RglModeManager::SetBoostSpeed() {
    // Needs both the level and its walker; without either, the booster stays in the list but
    // changes nothing.
    if (auto level = Level(); level != nullptr && level->characterControl != nullptr) level->characterControl->SpeedBooster();
}

// Registers a callback that reads the live race each time the section is built. With no level it
// returns an empty object, so readers must not count on the keys being there.
void RglModeManager::RegisterDumpSection() {
    engine::StateDump::AddSection("redlight", [] {
        nlohmann::ordered_json j = nlohmann::ordered_json::object();
        auto level = Level();
        if (level == nullptr) return j;
        auto doll = level->bossSlowMurkaController;
        j["status"] = GameManager::IsInstanceValid() ? std::string(engine::EnumName(GameManager::Instance()->gameplayStatus)) : "";
        j["level"] = level->levelInfo.levelName;
        j["doll"] = doll != nullptr ? std::string(engine::EnumName(doll->currentState)) : "None";
        j["patrol"] = level->isPatroling();
        j["countdown"] = level->currentTimeCountdown;
        j["timeUp"] = level->isTimeUp();
        j["gauge"] = RglMenu::IsInstanceValid() ? RglMenu::Instance()->DangerFill() : 0.f;
        j["alive"] = level->listAllCharacterAlive.size();
        auto walkers = nlohmann::ordered_json::array();
        for (const auto& walker : level->Walkers()) {
            if (walker == nullptr) continue;
            nlohmann::ordered_json w;
            w["bot"] = walker->isBot;
            // The distance left along x: with the finish at 50 and a walker at 42 it is 8, and it
            // turns negative past the line.
            w["toFinish"] = level->Rules().finishX - walker->GetTransform()->Position().x;
            w["state"] = std::string(engine::EnumName(walker->currentState));
            w["alive"] = walker->currentState != CharacterState::Dead;
            w["finished"] = walker->isVictory;
            walkers.push_back(std::move(w));
        }
        j["walkers"] = std::move(walkers);
        return j;
    });
}

}  // namespace Modes
