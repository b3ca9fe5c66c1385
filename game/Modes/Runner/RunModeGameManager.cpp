/*
 * Steers a run from the start screen to its popup. Start shows the HUD, PlayGame hands over to the
 * level, and the PlayerDead and Victory events end the run. Either ending sets the status and
 * isStopCheck at once, which shuts the input gate, and shows its popup after a delay from the
 * rules. Popups reach back through the PlayModeView installed in Awake, for instance to revive,
 * add a skill or raise the saved level. A revive runs a countdown before the level lets the runner
 * go on.
 */
#include "Modes/Runner/RunModeGameManager.h"

#include <algorithm>
#include <cmath>

#include "Data/Profile/GameData.h"
#include "GameTool/Audio/AudioManager.h"
#include "GameTool/Events/EventDispatcher.h"
#include "GameTool/Pooling/BasePooling.h"
#include "GameTool/Pooling/PoolingManager.h"
#include "GameTool/Screens/CanvasManager.h"
#include "Modes/Runner/CharacterMagnetController.h"
#include "Modes/Runner/RunModeHazard.h"
#include "Modes/Runner/RunModeLevelController.h"
#include "Modes/Runner/RunModeMenu.h"
#include "Night/GameController.h"
#include "Night/Popups/PlayModeView.h"
#include "Presentation/World/CameraController.h"
#include "Services/Analytics/TrackingManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/StateDump.h"

namespace Modes {

using GameTool::EventDispatcher;
using GameTool::EventID;
using GameTool::GameData;
using GameTool::eUIName;
using Tollvar::Analytics::TrackingManager;
namespace AnalyticID = Tollvar::Analytics::AnalyticID;

namespace {
// Gives an empty reference when there is no HUD, so callers can test the result instead of asking
// for the singleton first; Level does the same.
engine::Ref<RunModeMenu> Hud() { return RunModeMenu::IsInstanceValid() ? RunModeMenu::Instance() : engine::Ref<RunModeMenu>(); }
engine::Ref<RunModeLevelController> Level() {
    return RunModeLevelController::IsInstanceValid() ? RunModeLevelController::Instance()
                                                      : engine::Ref<RunModeLevelController>();
}
void Push(eUIName name) {
    if (GameTool::CanvasManager::IsInstanceValid()) GameTool::CanvasManager::Instance()->Push(name);
    else engine::Log::Error("RunModeGameManager: no screen manager to show " + std::string(engine::EnumName(name)));
}
const char* ActionName(CharacterRunModeBase::CharacterActionType action) {
    using A = CharacterRunModeBase::CharacterActionType;
    switch (action) {
        case A::Moving: return "Moving";
        case A::Jumping: return "Jumping";
        case A::Sliding: return "Sliding";
        case A::Parkuring: return "Parkuring";
        case A::WaitRevive: return "WaitRevive";
        case A::None: break;
    }
    return "None";
}
}  // namespace

// The "mode" key is present even without game data or a matching map; its text is then empty.
Tollvar::Analytics::AnalyticMap RunModeGameManager::ModeParameter() {
    std::string mode;
    if (GameData::IsInstanceValid())
        if (const GameTool::InfoMap* map =
                GameData::Instance()->mapModeResourceData.GetInfoMapWithNight(RunnerRules::Get().ModeIndex()))
            mode = map->ModeText;
    return {{"mode", mode}};
}

// Levels are saved from 0 but reported from 1: a saved 4 is reported as 5, and a negative value or
// missing game data as 1.
int RunModeGameManager::AnalyticsLevel() {
    return (GameData::IsInstanceValid() ? std::max(GameData::Instance()->CurrentLevelRunMode(), 0) : 0) + 1;
}

void RunModeGameManager::Awake() {
    SingletonComponent::Awake();
    // A duplicate must not install its view, or the popups would call the wrong manager; OnDestroy
    // makes the same test before clearing.
    if (!IsDuplicate()) InstallPopupView();
}

void RunModeGameManager::OnDestroy() {
    if (!IsDuplicate()) Night::PlayModeView::Clear(this);
}

void RunModeGameManager::InstallPopupView() {
    // The callbacks are kept by the view and may be called after this manager is gone. Those that
    // use it test self first and then do nothing, or answer None or 0.
    engine::Ref<RunModeGameManager> self(this);
    Night::PlayModeView view;
    view.night = rules_->ModeIndex();
    view.pausesClock = true;
    view.crewTitle = true;
    view.revive = [self] {
        if (self != nullptr) self->Revive();
    };
    view.killer = [self] { return self != nullptr ? self->bossPlayerDieType : GameTool::BossType::None; };
    view.checkSkillAdded = [self](GameTool::SkillNameType skill) {
        if (self != nullptr) self->CheckSkillAdded(skill);
    };
    view.coinCollect = [self] { return self != nullptr ? self->coinCollect_ : 0; };
    view.diamondCollect = [self] { return self != nullptr ? self->diamondCollect_ : 0; };
    view.level = [] { return AnalyticsLevel(); };
    view.modeExtras = [] { return ModeParameter(); };
    // The saved level goes up when the view reports the victory as shown, not in Victory itself.
    view.victoryShown = [self] {
        if (self != nullptr) self->RaiseSavedLevel();
    };
    view.collectPickup = [self](GameTool::ItemResourceType type, int value, engine::Vector3 at) {
        if (self != nullptr) self->CollectPickup(type, value, at);
    };
    Night::PlayModeView::Install(engine::Ref<engine::Object>(this), std::move(view));
}

// The bound callbacks are kept in members because OnDisable has to hand the same ones back to
// remove them.
void RunModeGameManager::OnEnable() {
    deadListener_ = GameTool::EventCallback::Bind(this, &RunModeGameManager::OnPlayerDead);
    victoryListener_ = GameTool::EventCallback::Bind(this, &RunModeGameManager::OnVictory);
    EventDispatcher::RegisterListener(EventID::PlayerDead, deadListener_);
    EventDispatcher::RegisterListener(EventID::Victory, victoryListener_);
}

void RunModeGameManager::OnDisable() {
    EventDispatcher::RemoveListener(EventID::PlayerDead, deadListener_);
    EventDispatcher::RemoveListener(EventID::Victory, victoryListener_);
}

void RunModeGameManager::Start() {
    // The HUD is pushed before the booster popup, which comes only when this mode's record has a
    // play count of at least 2.
    Push(eUIName::RunModeMenu);
    int night = rules_->ModeIndex();
    if (GameData::IsInstanceValid()) {
        auto record = GameData::Instance()->GetLevelPlayInfoData(night);
        if (record != nullptr && record->playCount >= 2) Push(eUIName::ShopBoosterRunModePopup);
    }
    if (TrackingManager::IsInstanceValid()) {
        auto extras = ModeParameter();
        TrackingManager::Instance()->TrackGamePlay(AnalyticID::GamePlayEvent::game_start, AnalyticsLevel(), &extras);
    }
    if (GameTool::CameraController::IsInstanceValid()) GameTool::CameraController::Instance()->ChangeCameraSizeFollowResolution();
    if (GameTool::AudioManager::IsInstanceValid()) {
        auto audio = GameTool::AudioManager::Instance();
        audio->Fade(1, 1);
        audio->PlayMusic(rules_->music, true);
    }
}

void RunModeGameManager::PlayGame() {
    if (typeGamePlayStatus == TypeGamePlayStatus::Playing) return;
    // The status becomes Wait, not Playing, so the input gate stays shut until the status is
    // changed to Playing.
    typeGamePlayStatus = TypeGamePlayStatus::Wait;
    if (auto level = Level()) level->PlayGame();
    if (auto hud = Hud()) hud->ActiveDestinationProgress(true);
}

// Takes the cause from the event, if it carries one, and starts the defeat. An event with no
// value, or one of another type, still counts as a death and leaves the last cause as it was.
void RunModeGameManager::OnPlayerDead(const std::any& param) {
    // Nothing reaches the runner after the finish: no defeat can follow a victory.
    if (typeGamePlayStatus == TypeGamePlayStatus::Victory || typeGamePlayStatus == TypeGamePlayStatus::Lose) return;
    if (param.has_value()) {
        if (const auto* cause = std::any_cast<RunModeDeadType>(&param)) {
            runModeDeadType = *cause;
            // The popups ask for the killer as a boss type, so the cause is translated here and
            // kept beside the original.
            bossPlayerDieType = RunModeDeath::FearOf(*cause);
        } else {
            engine::Log::Warning(std::string("RunModeGameManager: a death with a cause of type ") + param.type().name() +
                                 "; counted without a cause");
        }
    }
    Lose();
}

void RunModeGameManager::Lose() {
    // Status and flag change before the delay, so further deaths during it are turned away by
    // OnPlayerDead and the popup is scheduled once.
    typeGamePlayStatus = TypeGamePlayStatus::Lose;
    isStopCheck = true;
    if (auto hud = Hud()) {
        hud->SetActiveControl(false);
        hud->ShowWarningDoAnim();
    }
    engine::Ref<RunModeGameManager> self(this);
    Invoke("ShowLose", rules_->deathToPopup, [self] {
        if (self != nullptr) self->ShowLose();
    });
}

void RunModeGameManager::ShowLose() {
    // The flag is set by the first defeat and not cleared in Revive: the first one offers a
    // revive, and later ones go straight to the lose popup.
    if (!isFirstDead) {
        isFirstDead = true;
        Push(eUIName::RevivePopup);
    } else {
        Push(eUIName::LosePopup);
    }
}

// Clears the stop flag and the cause of death, lets the level prepare the runner, then starts the
// countdown. It does not set typeGamePlayStatus itself, and the gate needs Playing as well as the
// cleared flag.
void RunModeGameManager::Revive() {
    isStopCheck = false;
    bossPlayerDieType = GameTool::BossType::None;
    runModeDeadType = RunModeDeadType::Knife;
    if (auto level = Level()) level->Revive();
    // The revive popup tracks the revive, once, with the runner's level.
    WaitReadyAfterRevive();
}

// Shows the starting number at once, as the routine waits a second before its first change.
// Restarting by name keeps two countdowns from lowering the same counter.
void RunModeGameManager::WaitReadyAfterRevive() {
    currentTimeCountDownAfterRevive = rules_->reviveCountdown;
    if (auto hud = Hud()) {
        hud->SetCountdownText(std::to_string(currentTimeCountDownAfterRevive));
        hud->ShowCountdownTextEffect();
    }
    RestartRoutine("DelayTimeAfterRevive", DelayTimeAfterRevive());
}

// Counts down one step per second and lets the runner go after zero has been shown. With a
// reviveCountdown of 3 the texts are 3, 2, 1 and READY, and play resumes at the fourth step, when
// the counter reaches -1.
engine::Routine RunModeGameManager::DelayTimeAfterRevive() {
    while (true) {
        co_await engine::Wait(1.0);
        currentTimeCountDownAfterRevive -= 1;
        auto hud = Hud();
        if (currentTimeCountDownAfterRevive < 0) {
            if (hud != nullptr) {
                hud->EffectCountdownTextEnd();
                // Lose switched the controls off; they come back here, just before the level sets
                // the runner going.
                hud->SetActiveControl(true);
            }
            if (auto level = Level()) level->PlayGameCharacterRevive();
            co_return;
        }
        if (hud != nullptr) {
            hud->SetCountdownText(currentTimeCountDownAfterRevive == 0 ? "READY" : std::to_string(currentTimeCountDownAfterRevive));
            hud->ShowCountdownTextEffect();
        }
    }
}

void RunModeGameManager::OnVictory() { Victory(); }

void RunModeGameManager::Victory() {
    // A repeated finish event is ignored, so the popup is scheduled once and the saved level is
    // not raised again through it.
    if (typeGamePlayStatus == TypeGamePlayStatus::Victory) return;
    typeGamePlayStatus = TypeGamePlayStatus::Victory;
    isStopCheck = true;
    if (auto hud = Hud()) hud->SetActiveControl(false);
    engine::Ref<RunModeGameManager> self(this);
    Invoke("ShowVictory", rules_->finishToPopup, [self] {
        if (self != nullptr) self->ShowVictory();
    });
}

void RunModeGameManager::ShowVictory() {
    Push(Night::GameController::isPlayChallenge ? eUIName::VictoryChallengePopup : eUIName::VictoryPopup);
}

// Moves the saved level on by one and stops at TotalLevelRunMode. A negative value is taken as 0,
// so -1 becomes 1. A challenge leaves the saved level alone.
void RunModeGameManager::RaiseSavedLevel() {
    if (Night::GameController::isPlayChallenge || !GameData::IsInstanceValid()) return;
    auto data = GameData::Instance();
    int level = std::max(data->CurrentLevelRunMode(), 0);
    if (level < GameData::TotalLevelRunMode) data->SetCurrentLevelRunMode(level + 1);
}

// Every skill is recorded in listSkillAdded, but only the speed boost, shield and magnet act on
// the run here.
void RunModeGameManager::CheckSkillAdded(GameTool::SkillNameType skill) {
    listSkillAdded.push_back(skill);
    switch (skill) {
        case GameTool::SkillNameType::BoostSpeed: SetBoostSpeed(); break;
        case GameTool::SkillNameType::Shield: ActiveShield(); break;
        case GameTool::SkillNameType::Magnet: Magnet(); break;
        default: break;
    }
}

void RunModeGameManager::SetBoostSpeed() {
    if (auto level = Level()) level->SetSpeedBoost();
}

void RunModeGameManager::ActiveShield() {
    // The level may exist without a runner, so both are tested before the shield is switched on;
    // Magnet does likewise.
    if (auto level = Level(); level != nullptr && level->playerRunModeControl != nullptr) level->playerRunModeControl->ActiveShield();
}

void RunModeGameManager::Magnet() {
    if (auto level = Level(); level != nullptr && level->playerRunModeControl != nullptr) level->playerRunModeControl->ActiveMagnet();
}

// Counts the pickup first, then shows its sparkle. The count therefore holds even when there is no
// pool or level to show an effect with. Any type other than Diamond counts as coins.
void RunModeGameManager::CollectPickup(GameTool::ItemResourceType type, int value, engine::Vector3 at) {
    bool diamond = type == GameTool::ItemResourceType::Diamond;
    if (diamond) CollectDiamond(value);
    else CollectCoin(value);
    auto level = Level();
    if (!GameTool::PoolingManager::IsInstanceValid() || level == nullptr) return;
    auto key = diamond ? GameTool::ePrefabPool::VfxCollectDiamondLocal : GameTool::ePrefabPool::VfxCollectCoinLocal;
    if (auto effect = GameTool::PoolingManager::Instance()->GetObject(key, level->mapMoveTrans.Get(), at)) effect->Disable(3);
}

// Lists the hazards in or near the camera's view for the state dump, sorted by x so that the order
// does not depend on how they were found.
nlohmann::ordered_json RunModeGameManager::HazardsInView() {
    nlohmann::ordered_json list = nlohmann::ordered_json::array();
    // This range stands in when there is no camera; otherwise the right edge comes from the camera
    // and the left edge is one camera width before it.
    float from = -6, to = 6;
    if (GameTool::CameraController::IsInstanceValid()) {
        auto camera = GameTool::CameraController::Instance();
        to = camera->MaxPosXWithScreen();
        from = to - camera->WidthCam();
    }
    auto hazards = engine::Object::FindObjectsOfType<RunModeHazard>(false);
    std::sort(hazards.begin(), hazards.end(), [](const auto& a, const auto& b) { return a->X() < b->X(); });
    for (const auto& hazard : hazards) {
        float x = hazard->X();
        // One unit of margin on both sides keeps hazards that are just entering or leaving: a view
        // from -6 to 6 lists x from -7 to 7.
        if (x < from - 1 || x > to + 1) continue;
        nlohmann::ordered_json h;
        h["kind"] = hazard->kind;
        // Rounded to two decimals to keep the dump readable: 3.14159 becomes 314 after scaling and
        // rounding, then 3.14.
        h["x"] = std::round(x * 100) / 100;
        h["state"] = hazard->state;
        list.push_back(h);
    }
    return list;
}

void RunModeGameManager::RegisterDumpSection() {
    // The callback captures nothing and looks up the manager at each dump, so it can outlive a
    // run. With no manager the section is an empty object.
    engine::StateDump::AddSection("runner", [] {
        nlohmann::ordered_json j = nlohmann::ordered_json::object();
        if (!RunModeGameManager::IsInstanceValid()) return j;
        auto flow = RunModeGameManager::Instance();
        auto level = Level();
        j["level"] = level != nullptr ? level->levelNumber : 0;
        j["status"] = std::string(engine::EnumName(flow->typeGamePlayStatus));
        // A missing level, runner or chaser gives a plain default such as 0, false or "None", so
        // once a manager exists the same keys are written in each dump.
        auto runner = level != nullptr ? level->playerRunModeControl : engine::Ref<CharacterRunModeBase>();
        j["action"] = runner != nullptr ? ActionName(runner->currentAction) : "None";
        // Progress is clamped, so a runner before the start or past the finish still reads between
        // 0 and 1.
        j["progress"] = level != nullptr ? std::clamp(level->Progress(), 0.f, 1.f) : 0.f;
        j["runnerX"] = runner != nullptr ? runner->GetTransform()->Position().x : 0.f;
        auto chaser = level != nullptr ? level->bossRunModeControl : engine::Ref<BossRunModeBase>();
        j["chaserX"] = chaser != nullptr ? chaser->GetTransform()->Position().x : 0.f;
        j["coins"] = flow->CoinCollect();
        j["diamonds"] = flow->DiamondCollect();
        j["isStopCheck"] = flow->isStopCheck;
        j["shield"] = runner != nullptr && runner->isShieldActivated;
        j["dead"] = runner != nullptr && runner->isDead;
        j["countdown"] = RunModeMenu::IsInstanceValid() ? RunModeMenu::Instance()->CountdownText() : "";
        auto magnet = runner != nullptr ? runner->GetGameObject()->GetComponentInChildren<CharacterMagnetController>(true)
                                        : engine::Ref<CharacterMagnetController>();
        j["magnet"] = magnet != nullptr && magnet->isMagnetActivated;
        j["hazards"] = HazardsInView();
        j["killedBy"] = level != nullptr ? level->killedBy : "";
        return j;
    });
}

}  // namespace Modes
