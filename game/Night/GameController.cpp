/*
 * Runs one night from the choice of level to the result popup. Awake fixes the rules and opens the
 * HUD, Start draws and builds the level, and after that the night advances through calls: CheckWin
 * with collected objects, CheckLose with whether time ran out, CheckCharRevive through the
 * PlayerRevive event. isWin and isLose guard the outcome, so a repeated report doesn't start a
 * second ending; a revive clears isLose, and the night can be decided again. Both endings finish
 * in a coroutine that waits, then swaps the screens on the canvas.
 */
#include "Night/GameController.h"


#include "Data/Profile/GameData.h"
#include "GameTool/Audio/AudioManager.h"
#include "GameTool/Screens/CanvasManager.h"
#include "GameTool/Events/EventDispatcher.h"
#include "Monsters/Base/BossManager.h"
#include "Night/Crew/CharacterControl.h"
#include "Night/Hud/GamePlayMenu.h"
#include "Night/Level/LevelController.h"
#include "Night/MonsterNightLink.h"
#include "Night/TutorialLink.h"
#include "Tasks/Frame/TaskNight.h"
#include "Presentation/World/CameraController.h"
#include "Services/Analytics/TrackingManager.h"
#include "Services/Api/API.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/SceneManager.h"
#include "engine/core/StateDump.h"

namespace Night {
using GameTool::eUIName;
using GameTool::eUIType;
using GameTool::EventID;
using GameTool::MissionIngameName;
namespace AnalyticID = Tollvar::Analytics::AnalyticID;

namespace {
constexpr int kCrewling = 1;

// Runs f on the screen manager, or logs an error and skips it when there is none, so callers need
// no check of their own.
template <class F>
void WithCanvas(F f) {
    if (GameTool::CanvasManager::IsInstanceValid()) f(*GameTool::CanvasManager::Instance());
    else engine::Log::Error("GameController: no screen manager in the night scene");
}
}  // namespace

Tollvar::Analytics::AnalyticMap GameController::ModeParameter() {
    std::string mode;
    if (GameTool::GameData::IsInstanceValid())
        if (const GameTool::InfoMap* map =
                GameTool::GameData::Instance()->mapModeResourceData.GetInfoMap(Rules().mode))
            mode = map->ModeText;
    return {{isPlayChallenge ? "mode" : "challenge_mode", mode}};
}

// Gives None while the player lives, and also when the figure isn't a CharacterControl.
GameTool::BossType GameController::PlayerKiller() const {
    if (_charControl == nullptr || !_charControl->isDead) return GameTool::BossType::None;
    auto figure = _charControl.As<CharacterControl>();
    return figure != nullptr ? figure->deadByBossType : GameTool::BossType::None;
}

const GameTool::NightRules& GameController::Rules() {
    if (!IsInstanceValid()) {
        // The tutorial plays its lesson's night with the night's own objects.
        auto lesson = TutorialLink::Get().LessonNight();
        return GameTool::NightRules::For(lesson.value_or(GameTool::NightKind::Keys));
    }
    return GameTool::NightRules::For(Instance()->nightKind_);
}

int GameController::CurrentNight() { return Rules().ModeIndex(); }

int GameController::NightTarget() { return Rules().targetCount; }

// Draws from the night's pool. With pool {1, 2, 3} and 2 as the previous level, a night that
// avoids repeats chooses between 1 and 3. If nothing is left, as with pool {2}, it logs an error
// and returns the previous level again.
int GameController::InitRandomLevel(const GameTool::NightRules& night) {
    std::vector<int> candidates;
    for (int n : night.levelPool)
        if (!night.avoidsPreviousLevel || n != previousMapMode2) candidates.push_back(n);
    if (candidates.empty()) {
        engine::Log::Error("GameController: the " + engine::EnumName(night.kind) + " night has no level to draw; Level_" +
                           std::to_string(previousMapMode2) + " again");
        return previousMapMode2;
    }
    int number = candidates[size_t(engine::Random::Range(0, int(candidates.size())))];
    // Only nights that avoid repeats record their draw, so a night of another kind in between
    // doesn't change what is avoided.
    if (night.avoidsPreviousLevel) previousMapMode2 = number;
    return number;
}

// The table is indexed by the task's enum value, so its order must follow MissionIngameName; the
// static_assert checks the size, not the order. Value 1 gives WiringTask; 0, negative values and
// 20 or more give None, on which ShowMission opens nothing.
eUIName GameController::MissionPopup(MissionIngameName mission) {
    static constexpr eUIName popups[] = {
        eUIName::None,          eUIName::WiringTask,        eUIName::MonitorTreePopup,       eUIName::RebootWifiPopup,
        eUIName::ChangeTemperaturePopup, eUIName::EmptyGarbageTaskPopup, eUIName::ReplaceWaterJug,
        eUIName::WashingMachinePopup,    eUIName::UploadFilePopup,       eUIName::ConveyorBeltTaskPopup,
        eUIName::BeverageTaskPopup,      eUIName::CameraTaskPopup,       eUIName::MemoButtonPopup,
        eUIName::MemoButtonPopup2,       eUIName::PianoMemory,           eUIName::CameraTivi,
        eUIName::CharcoalDisc,           eUIName::FindBear,              eUIName::PutBox,
        eUIName::CloseBox};
    static_assert(std::size(popups) == 20, "one popup per task, None first");
    int index = static_cast<int>(mission);
    if (index <= 0 || index >= int(std::size(popups))) return eUIName::None;
    return popups[index];
}

GameController::GameController() { MonsterNightLink::Install(); }

void GameController::Awake() {
    SingletonComponent::Awake();
    // A duplicate stops here, before it can replace the lost query or push a second HUD.
    if (IsDuplicate()) return;
    // The night's rules, once: the HUD pushed below and everything the level spawns read them.
    nightKind_ = GameTool::NightRules::FromProfile().kind;
    listSkillAdded.clear();
    // The task popups ask this night whether it is lost.
    engine::Ref<GameController> self(this);
    Tasks::TaskNight::SetLostQuery([self] { return self != nullptr && self->isLose; });
    WithCanvas([](GameTool::CanvasManager& c) { c.Push(eUIName::GamePlayMenu); });
}

void GameController::Start() {
    if (Tollvar::API::IsInstanceValid()) Tollvar::API::Instance()->HideBanner();
    const GameTool::NightRules& night = Rules();
    levelNumber = InitRandomLevel(night);
    if (LevelController::Instantiate(levelNumber) == nullptr)
        engine::Log::Error("GameController: no level template Levels/Level_" + std::to_string(levelNumber));
    if (GameTool::GameData::IsInstanceValid())
        levelPlayInfoData = GameTool::GameData::Instance()->GetLevelPlayInfoData(night.ModeIndex());
    // The chance of a bonus diamond is 1 until this mode has a victory on record, then 0.2;
    // TryBonusDiamond rolls against it.
    percentHaveDiamondCollect = (levelPlayInfoData == nullptr || levelPlayInfoData->victoryCount <= 0) ? 1.0f : 0.2f;
    reviveListener_ = GameTool::EventCallback::Bind(this, &GameController::CheckCharRevive);
    GameTool::EventDispatcher::RegisterListener(EventID::PlayerRevive, reviveListener_);
    // Tells OnDestroy whether there is a listener to remove, since the object may go before Start
    // has run.
    listening_ = true;
    if (Tollvar::Analytics::TrackingManager::IsInstanceValid()) {
        auto extras = ModeParameter();
        Tollvar::Analytics::TrackingManager::Instance()->TrackGamePlay(AnalyticID::GamePlayEvent::game_start, 0, &extras);
    }
    if (GameTool::AudioManager::IsInstanceValid()) {
        auto audio = GameTool::AudioManager::Instance();
        audio->Fade(1, 1);
        audio->PlayMusic(night.music, true);
    }
    engine::Log::Info("GameController: the " + engine::EnumName(night.kind) + " night on Levels/Level_" +
                      std::to_string(levelNumber));
}

void GameController::OnDestroy() {
    // A duplicate leaves the query alone, as it belongs to the controller that set it in Awake.
    if (!IsDuplicate()) Tasks::TaskNight::SetLostQuery(nullptr);
    // Only this controller's own listener goes: the monsters keep theirs.
    if (listening_) GameTool::EventDispatcher::RemoveListener(EventID::PlayerRevive, reviveListener_);
}

void GameController::CheckWin(int typeValue, int count) {
    if (typeValue != kCrewling) return;
    // Counted before the outcome checks, so objects that arrive after a loss still add up. With a
    // target of 10 and 9 collected, one more wins here, or on the revive if the night was lost in
    // between.
    currentCollectObject += count;
    if (isWin || isLose || currentCollectObject < NightTarget() || isTargetEnd) return;
    // Set first, so that a CheckWin or CheckLose call made while the figures change state starts
    // no second ending.
    isWin = true;
    if (LevelController::IsInstanceValid()) LevelController::Instance()->SetStateHolepipe();
    MoveCameraToKeyPosWin();
    WinCharacters();
    LoseMonsters();
}

void GameController::WinCharacters() {
    if (!LevelController::IsInstanceValid()) return;
    // On nights where only the player wins, the other figures are passed over and keep their
    // state.
    bool onlyPlayer = Rules().onlyPlayerWins;
    for (auto& c : LevelController::Instance()->listCharacter)
        if (c != nullptr && c->GetGameObject()->ActiveSelf() && (!onlyPlayer || c->IsPlayer())) c->WinState();
}

void GameController::LoseMonsters() {
    if (!LevelController::IsInstanceValid()) return;
    for (auto& m : LevelController::Instance()->listMonster)
        if (m != nullptr && m->GetGameObject()->ActiveSelf()) m->LoseState();
}

void GameController::CheckLose(bool isEndTime) {
    if (isWin || isLose) return;
    isLose = true;
    GameTool::EventDispatcher::PostEvent(EventID::Lose, this);
    // Only a timeout puts the active figures and monsters into an end state. On other losses this
    // method leaves them as they are, and a revive can carry the night on.
    if (isEndTime && LevelController::IsInstanceValid()) {
        for (auto& c : LevelController::Instance()->listCharacter)
            if (c != nullptr && c->GetGameObject()->ActiveSelf()) c->LoseState();
        for (auto& m : LevelController::Instance()->listMonster)
            if (m != nullptr && m->GetGameObject()->ActiveSelf()) m->WinState();
    }
    TrackPlaying(isEndTime ? 4 : 1);
    RestartRoutine("DelayShowLose", DelayShowLose());
}

void GameController::TrackPlaying(int state) {
    if (!Tollvar::Analytics::TrackingManager::IsInstanceValid()) return;
    auto extras = ModeParameter();
    Tollvar::Analytics::TrackingManager::Instance()->TrackGamePlaying(
        0, static_cast<AnalyticID::GamePlayingState>(state), &extras);
}

void GameController::CheckCharRevive() {
    // Clearing isLose lets CheckWin and CheckLose act again. Objects counted while the night was
    // lost may already meet the target, and no further CheckWin call need come, so the win is
    // tested here as well.
    isLose = false;
    if (!isWin && currentCollectObject >= NightTarget()) {
        isWin = true;
        WinCharacters();
        if (LevelController::IsInstanceValid()) LevelController::Instance()->SetStateHolepipe();
        MoveCameraToKeyPosWin();
        LoseMonsters();
    }
    // DelayShowLose keeps the menu when it offers a revive, so the HUD's countdown can resume.
    if (GamePlayMenu::IsInstanceValid()) GamePlayMenu::Instance()->ContinueCountDownTime();
    TrackPlaying(2);
}

void GameController::MoveCameraToKeyPosWin() {
    // Two ways to the same coroutine: with cameraReturnsOnWin and both camera and level present,
    // the camera first travels to startPoint and WinCameraArrived starts DelayShowWin; otherwise
    // it starts at once. The result popup therefore doesn't depend on a camera being there.
    if (Rules().cameraReturnsOnWin && GameTool::CameraController::IsInstanceValid() && LevelController::IsInstanceValid()) {
        auto camera = GameTool::CameraController::Instance();
        camera->ClearAllFollow();
        engine::Vector3 target = LevelController::Instance()->startPoint;
        engine::Ref<GameController> self(this);
        // The camera's own z is kept, so the move stays within the plane.
        camera->SmoothMoveCameraToPos({target.x, target.y, camera->GetTransform()->Position().z}, 10,
                                      engine::Ease::InOutQuad, [self] {
                                          if (self != nullptr) self->WinCameraArrived();
                                      });
        return;
    }
    RestartRoutine("DelayShowWin", DelayShowWin());
}

void GameController::WinCameraArrived() {
    if (LevelController::IsInstanceValid())
        if (auto point = LevelController::Instance()->targetKey) point->WinVFXStartPoint();
    RestartRoutine("DelayShowWin", DelayShowWin());
}

// Victory is posted before the first wait, so listeners hear of it ahead of the popup. A night
// with cameraReturnsOnWin waits the same delay a second time after the shake call.
engine::Routine GameController::DelayShowWin() {
    GameTool::EventDispatcher::PostEvent(EventID::Victory, this);
    co_await GameTool::GameData::DelayShowWinpopup();
    const GameTool::NightRules& night = Rules();
    if (night.cameraReturnsOnWin) {
        if (GameTool::CameraController::IsInstanceValid()) GameTool::CameraController::Instance()->ShakeCamera(0);
        co_await GameTool::GameData::DelayShowWinpopup();
    }
    bool ranking = night.resultPopup == GameTool::NightRules::ResultPopup::RaceRanking;
    // Challenge play takes precedence over the race ranking.
    eUIName popup = isPlayChallenge ? eUIName::VictoryChallengePopup
                    : ranking       ? eUIName::WinModeRunTopDownPopup
                                    : eUIName::VictoryPopup;
    resultPopup = popup;
    WithCanvas([popup](GameTool::CanvasManager& c) {
        c.Pop(eUIType::Menu);
        c.Pop(eUIType::Popup);
        if (c.Push(popup) == nullptr)
            engine::Log::Warning("GameController: the result popup " + std::string(engine::EnumName(popup)) +
                                 " comes with the result popups");
    });
}

// Chooses between the final loss and a second chance. With 25 left on the countdown, a Crewling
// not yet offered a revive gets RevivePopup; a second loss, or one with 10 or less left, gets
// LosePopup. At zero, MoreTimePopup comes if isMoreTime is still set and the player is alive. A
// missing HUD counts as zero.
engine::Routine GameController::DelayShowLose() {
    co_await GameTool::GameData::DelayShowLosepopup();
    float left = GamePlayMenu::IsInstanceValid() ? GamePlayMenu::Instance()->currentTimeCountdown : 0;
    eUIName popup = eUIName::LosePopup;
    bool popMenu = true;
    if (left > 0) {
        if (!isRevive && typeCharacter == GameTool::TypeCharacter::Crewling && left > 10) {
            popup = eUIName::RevivePopup;
            // Spent when the offer is made, whether or not it is taken; isMoreTime below works the
            // same way.
            isRevive = true;
            popMenu = false;
        }
    } else if (isMoreTime && CheckShowMoreTime()) {
        popup = eUIName::MoreTimePopup;
        isMoreTime = false;
        popMenu = false;
    }
    if (canvasScreenSpace != nullptr) canvasScreenSpace->SetActive(false);
    if (LevelController::IsInstanceValid()) LevelController::Instance()->SetStateHolepipe();
    resultPopup = popup;
    WithCanvas([popup, popMenu](GameTool::CanvasManager& c) {
        c.Pop(eUIType::Popup);
        if (popMenu) {
            c.Pop(eUIType::Menu);
            if (GamePlayMenu::IsInstanceValid() && GamePlayMenu::Instance()->ItemCollectPanel != nullptr)
                GamePlayMenu::Instance()->ItemCollectPanel->SetActive(false);
        }
        if (c.Push(popup) == nullptr)
            engine::Log::Warning("GameController: the result popup " + std::string(engine::EnumName(popup)) +
                                 " comes with the result popups");
    });
}

bool GameController::CheckShowMoreTime() {
    isCheckShowMoreTime = _charControl != nullptr && !_charControl->isDead;
    return isCheckShowMoreTime;
}

void GameController::ShowMission() {
    eUIName popup = MissionPopup(activeMission);
    if (popup == eUIName::None) return;
    WithCanvas([popup](GameTool::CanvasManager& c) {
        if (c.Push(popup) == nullptr)
            engine::Log::Warning("GameController: the task popup " + std::string(engine::EnumName(popup)) +
                                 " comes with the mini-tasks");
    });
}

void GameController::CheckSkillAdded(GameTool::SkillNameType skill) {
    listSkillAdded.push_back(skill);
    auto hud = GamePlayMenu::IsInstanceValid() ? GamePlayMenu::Instance() : engine::Ref<GamePlayMenu>();
    if (hud != nullptr) {
        if (skill == GameTool::SkillNameType::DropStraw) hud->ActiveSkillDropButton(true);
        if (skill == GameTool::SkillNameType::MoreTime) hud->SetMoreTimeCountdown();
        // The third skill hides the booster button. The list isn't checked for duplicates, so the
        // same skill added twice counts as two.
        if (listSkillAdded.size() > 2) hud->SetActiveShopBoosterButton(false);
    }
    if (auto player = _charControl.As<CharacterControl>()) player->CheckDataSkill();
}

void GameController::TryBonusDiamond() {
    // The roll is made only if HaveCollectDiamond allows it; a chance of 1 passes with any roll
    // from 0 to 1.
    if (HaveCollectDiamond() && engine::Random::Range(0.f, 1.f) <= percentHaveDiamondCollect) CollectDiamond(1);
}

void GameController::Replay() {
    engine::Log::Info("GameController: replay");
    engine::SceneManager::LoadScene("GamePlayMenu");
}

}  // namespace Night

namespace Night {

void GameController::RegisterDumpSection() {
    // The lambda looks the controller up on each call instead of capturing it, so the section can
    // outlast a controller and gives an empty object when there is none.
    engine::StateDump::AddSection("night", [] {
        nlohmann::ordered_json j = nlohmann::ordered_json::object();
        if (!GameController::IsInstanceValid()) return j;
        auto game = GameController::Instance();
        j["night"] = Rules().ModeIndex();
        j["template"] = game->levelNumber;
        if (GamePlayMenu::IsInstanceValid()) {
            auto hud = GamePlayMenu::Instance();
            j["countdown"] = hud->currentTimeCountdown;
            j["timeGamePlay"] = hud->timeGamePlay;
            j["ticks"] = hud->ticks;
            j["text"] = hud->txtTimeGame != nullptr ? hud->txtTimeGame->GetText() : "";
            nlohmann::ordered_json ranking = nlohmann::ordered_json::array();
            for (auto& row : hud->listRanking)
                if (row != nullptr) ranking.push_back(row->DumpEntry());
            j["ranking"] = ranking;
            j["hud"] = hud->DumpEntry();
        }
        j["objective"] = game->currentCollectObject;
        j["target"] = NightTarget();
        j["startGame"] = game->startGame;
        j["isWin"] = game->isWin;
        j["isLose"] = game->isLose;
        j["resultPopup"] = game->resultPopup == eUIName::None ? "" : std::string(engine::EnumName(game->resultPopup));
        nlohmann::ordered_json crew = nlohmann::ordered_json::array();
        nlohmann::ordered_json monsters = nlohmann::ordered_json::array();
        if (LevelController::IsInstanceValid()) {
            auto level = LevelController::Instance();
            level->DumpObjects(j);
            for (auto& c : level->listCharacter)
                if (c != nullptr) crew.push_back(c->DumpEntry());
            for (auto& m : level->listMonster)
                if (m != nullptr) monsters.push_back(m->DumpEntry());
            // With an empty monster list, each key the level recorded as spawned is reported as a
            // missing monster, so the dump shows what was expected rather than an empty array.
            if (level->listMonster.empty())
                for (const std::string& key : level->spawnedMonsterKeys)
                    monsters.push_back({{"name", key}, {"kind", key}, {"alive", false}, {"state", "missing"}});
        }
        j["crew"] = crew;
        j["monsters"] = monsters;
        return j;
    });
}

}  // namespace Night
