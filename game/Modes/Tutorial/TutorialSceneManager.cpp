/*
 * Runs one scripted lesson for the current night: the scene is set up, the night number picks the
 * rules, and a routine steps through timed talk, camera moves and waits on game state. The
 * routines poll shared members such as the player's death, the key's activity and the blood
 * counter, while night objects and the HUD push changes in through the public operations. Each
 * lesson lets the player act, brings in a monster, waits for the death and then revives the
 * player. All of them finish in CompleteTutorial, which leads through the closing effect to
 * loading the gameplay scene.
 */
#include "Modes/Tutorial/TutorialSceneManager.h"

#include <algorithm>

#include "Data/Profile/GameData.h"
#include "GameTool/Audio/AudioManager.h"
#include "GameTool/Scenes/SceneLoadManager.h"
#include "GameTool/Screens/CanvasManager.h"
#include "Modes/Tutorial/TutorialPlayMenu.h"
#include "Night/GameController.h"
#include "Presentation/World/CameraController.h"
#include "Services/Api/API.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/StateDump.h"
#include "engine/physics/BoxCollider2D.h"

namespace Modes {
namespace {
using Lesson = TutorialRules::Lesson;

// Gives an empty ref when the menu does not exist, so callers test the result. They ask again at
// each use instead of keeping a ref across a wait, because the menu can come or go in between.
engine::Ref<TutorialPlayMenu> Hud() {
    return TutorialPlayMenu::IsInstanceValid() ? TutorialPlayMenu::Instance() : engine::Ref<TutorialPlayMenu>();
}

// A null part counts as inactive, and so does one whose parent is switched off. The key lesson's
// pickup wait relies on this: it ends when the key vanishes, and at once when there is no key.
bool Active(const engine::Ref<engine::Behaviour>& part) {
    return part != nullptr && part->GetGameObject()->ActiveInHierarchy();
}

void SetActive(engine::Behaviour* part, bool on) {
    if (part != nullptr) part->GetGameObject()->SetActive(on);
}
}  // namespace

// Kept within the delivery point's board, whatever the table holds.
int TutorialSceneManager::PictureCount() {
    if (!GameTool::GameData::IsInstanceValid()) return 1;
    int n = int(GameTool::GameData::Instance()->itemsIngameData.SetAt(0).items.size());
    // The lower bound of 1 keeps PictureCount() - 1 a valid index: an empty item list gives 1 and
    // so picture 0, the same answer as when no profile data is loaded.
    return std::clamp(n, 1, int(GameTool::ItemsIngameData::kPiecesPerSet));
}

void TutorialSceneManager::Start() {
    // The menu is pushed before StartLesson because the blood-hunt routine writes its counter to
    // the HUD ahead of its first wait.
    if (GameTool::CanvasManager::IsInstanceValid())
        GameTool::CanvasManager::Instance()->Push(GameTool::eUIName::TutorialPlayMenu);
    if (characterControl != nullptr) {
        // Skin 0 and an empty name are what the figure gets when no profile data is loaded.
        int skin = 0;
        std::string name;
        if (GameTool::GameData::IsInstanceValid()) {
            auto data = GameTool::GameData::Instance();
            skin = data->SkinSelectedID();
            name = data->PlayerName();
        }
        characterControl->SetDataInit(0, skin, name, false);
        if (GameTool::CameraController::IsInstanceValid())
            GameTool::CameraController::Instance()->SetFollow(characterControl->GetTransform(), 0, 0, 1, 1);
    }
    StartLesson();
    if (Tollvar::API::IsInstanceValid()) Tollvar::API::Instance()->HideBanner();
    PlayMusic();
}

void TutorialSceneManager::StartLesson() {
    int night = GameTool::GameData::IsInstanceValid() ? GameTool::GameData::Instance()->CurrentNight() : 0;
    // A night without a lesson leaves rules_ null. No routine starts then, Bubble does nothing,
    // and the state dump reports the lesson as "none", but the figure, camera and music are still
    // set up by Start.
    rules_ = TutorialRules::ForNight(night);
    if (rules_ == nullptr) {
        engine::Log::Warning("TutorialSceneManager: night " + std::to_string(night) + " has no lesson");
        return;
    }
    switch (rules_->lesson) {
        case Lesson::Keys:
            SetActive(keyLevel.Get(), true);
            SetActive(targetKeyLevel.Get(), true);
            // The key is given the last picture's index because UpdateTargetKeyLevel completes the
            // lesson only for that one.
            if (keyLevel != nullptr) keyLevel->Init(PictureCount() - 1, 0);
            if (targetKeyLevel != nullptr) targetKeyLevel->ActivePartTutorial();
            PointGuideLine(keyLevel.Get());
            StartRoutine("DelayTimeShowTutorial1", DelayTimeShowTutorial1());
            break;
        case Lesson::Task:
            SetActive(missionIngameControl.Get(), true);
            PointGuideLine(missionIngameControl.Get());
            StartRoutine("DelayTimeShowTutorial2", DelayTimeShowTutorial2());
            break;
        case Lesson::BloodHunt:
            SetActive(bossCaptainZelmo.Get(), true);
            // The delivery point is needed here as well as in the key lesson, since the captain is
            // the thing to be delivered.
            SetActive(targetKeyLevel.Get(), true);
            if (targetKeyLevel != nullptr) targetKeyLevel->ActivePartTutorial();
            PointGuideLine(bossCaptainZelmo.Get());
            StartRoutine("DelayTimeShowTutorialMode3New", DelayTimeShowTutorialMode3New());
            break;
    }
}

// Both ends are read once, when the lesson starts, so the line does not follow the player
// afterwards. Depth is flattened to 0 at both ends. With any of the parts missing the line is left
// as it was.
void TutorialSceneManager::PointGuideLine(const engine::Behaviour* objective) {
    if (guideLine == nullptr || guideLine->_renderer == nullptr || objective == nullptr || characterControl == nullptr) return;
    engine::Vector3 from = characterControl->GetTransform()->Position(), to = objective->GetTransform()->Position();
    guideLine->_renderer->SetPositions({{from.x, from.y, 0}, {to.x, to.y, 0}});
    guideLine->GetGameObject()->SetActive(true);
}

// The music fades back in first: a challenge step may have left its volume at 0.
void TutorialSceneManager::PlayMusic() {
    if (!GameTool::AudioManager::IsInstanceValid()) return;
    int night = GameTool::GameData::IsInstanceValid() ? GameTool::GameData::Instance()->CurrentNight() : 0;
    auto audio = GameTool::AudioManager::Instance();
    audio->Fade(1, 1);
    audio->PlayMusic(TutorialRules::MusicForNight(night), true);
}

// ---- Lesson helpers ----

void TutorialSceneManager::Bubble(int id) {
    // The lesson routines pass 0 and 1 for the two talks before play, 2 for the talk after the
    // player's death, and -1 at the points where the guide is taken away again.
    auto hud = Hud();
    if (hud == nullptr || rules_ == nullptr) return;
    switch (rules_->lesson) {
        case Lesson::Keys: hud->ShowTalkBabyBird(id); break;
        case Lesson::Task: hud->ShowTalkMission(id); break;
        case Lesson::BloodHunt: hud->ShowTalkBloodHunt(id); break;
    }
}

void TutorialSceneManager::Guide(bool on, bool talk) {
    auto hud = Hud();
    if (hud == nullptr) return;
    hud->SetActiveDorvo(on);
    if (talk) hud->DorvoTalk();
}

void TutorialSceneManager::CameraTo(engine::Transform* target) {
    if (!GameTool::CameraController::IsInstanceValid() || target == nullptr) return;
    auto camera = GameTool::CameraController::Instance();
    // Earlier targets are dropped first, so that the camera goes to the new one alone instead of
    // sharing itself between the objective and the player.
    camera->ClearAllFollow();
    camera->SetFollow(target, 0, 0, 1, 1);
}

void TutorialSceneManager::ShowJoystick(bool shown) {
    // The stick is released before it is hidden. Otherwise a direction held at that moment could
    // stay in force while the player is supposed to stand still for the monster.
    if (!shown && joyStick != nullptr) joyStick->SetPointerUp();
    if (auto hud = Hud()) hud->ActiveJoyStick(shown);
}

void TutorialSceneManager::Appear(const engine::Ref<Monsters::BossManager>& monster) {
    if (monster == nullptr) return;
    monster->GetGameObject()->SetActive(true);
}

// ---- Key lesson ----

engine::Routine TutorialSceneManager::DelayTimeShowTutorial1() {
    // The wait conditions copy this ref and test it before reading members, so a manager that has
    // gone away ends the wait instead of being read.
    engine::Ref<TutorialSceneManager> self(this);
    // The step number only reports progress to Step() and the state dump. The order of the lesson
    // is held by the routine itself, so inserting a step means renumbering the later ones but
    // changes no flow.
    step_ = 1;
    co_await engine::Wait(1);
    step_ = 2;
    if (auto hud = Hud()) hud->ShowEffectItemCollectIngameTutorial1();
    co_await engine::Wait(3);
    step_ = 3;
    if (auto hud = Hud()) hud->ShowEffectItemCollectIngameTutorial1_1();
    co_await engine::Wait(3);
    step_ = 4;
    Bubble(0);
    Guide(true, true);
    co_await engine::Wait(5);
    step_ = 5;
    Bubble(1);
    Guide(true, true);
    co_await engine::Wait(5);
    step_ = 6;
    Bubble(-1);
    Guide(false, false);
    // The camera shows the key for 2 and then returns to the player. Together with the earlier
    // waits, 1 + 3 + 3 + 5 + 5 + 2 + 1, the player gets the stick after 20.
    if (keyLevel != nullptr) CameraTo(keyLevel->GetTransform());
    co_await engine::Wait(2);
    step_ = 7;
    if (characterControl != nullptr) CameraTo(characterControl->GetTransform());
    if (keyLevel != nullptr) keyLevel->ShowWayPoint(true);
    co_await engine::Wait(1);
    step_ = 8;
    ShowJoystick(true);
    // Pickup is recognised by the key object turning inactive, not by asking who carries it.
    auto pickedUp = engine::WaitUntil([self] { return self == nullptr || !Active(self->keyLevel); });
    co_await pickedUp;
    step_ = 9;
    // The monster comes and the stick goes in the same step, so the player cannot walk away. The
    // death is part of the lesson, and the routine goes no further until it has happened.
    Appear(bossQuilloBird);
    ShowJoystick(false);
    auto dead = engine::WaitUntil([self] { return self == nullptr || self->PlayerDead(); });
    co_await dead;
    step_ = 10;
    co_await engine::Wait(2);
    step_ = 11;
    // The monster is removed before the revival further down, so it is not standing there when the
    // player gets up.
    SetActive(bossQuilloBird.Get(), false);
    co_await engine::Wait(1);
    step_ = 12;
    Bubble(2);
    Guide(true, true);
    co_await engine::Wait(5);
    step_ = 13;
    if (characterControl != nullptr) characterControl->Revive();
    Bubble(-1);
    Guide(false, false);
    // The routine ends here without completing the lesson. The delivery does that, by calling
    // UpdateTargetKeyLevel with the last index.
    if (targetKeyLevel != nullptr) targetKeyLevel->ActiveWayPoint(true);
    ShowJoystick(true);
}

// ---- Task lesson ----

engine::Routine TutorialSceneManager::DelayTimeShowTutorial2() {
    engine::Ref<TutorialSceneManager> self(this);
    step_ = 1;
    co_await engine::Wait(1);
    step_ = 2;
    if (auto hud = Hud()) hud->ShowEffectItemCollectIngameTutorial2();
    co_await engine::Wait(3);
    step_ = 3;
    Bubble(0);
    Guide(true, true);
    co_await engine::Wait(5);
    step_ = 4;
    Bubble(1);
    Guide(true, true);
    co_await engine::Wait(5);
    step_ = 5;
    Guide(false, false);
    Bubble(-1);
    if (missionIngameControl != nullptr) CameraTo(missionIngameControl->GetTransform());
    co_await engine::Wait(2);
    step_ = 6;
    if (characterControl != nullptr) CameraTo(characterControl->GetTransform());
    if (missionIngameControl != nullptr) missionIngameControl->ShowWaypoint(true);
    co_await engine::Wait(1);
    step_ = 7;
    ShowJoystick(true);
    // Reaching the station is read from the HUD's task button being active. The menu is looked up
    // at each check, and while there is none the wait goes on.
    auto atStation = engine::WaitUntil([self] {
        auto hud = Hud();
        return self == nullptr || (hud != nullptr && hud->IsMissionButtonActive());
    });
    co_await atStation;
    step_ = 8;
    ShowJoystick(false);
    // The first half stops with the button in the spotlight. ShowMission ends the spotlight when
    // it is pressed, and DelayCheckCompleteMission starts the second half at step 9.
    if (auto hud = Hud()) hud->SetCanvasForMissionButton();
}

void TutorialSceneManager::DelayCheckCompleteMission() {
    StartRoutine("WaitCheckCompletedMission", WaitCheckCompletedMission());
}

// Follows the same appear, die, remove and revive order as the key lesson, but there is nothing
// left to deliver, so it completes directly. The stick stays as step 8 left it, hidden.
engine::Routine TutorialSceneManager::WaitCheckCompletedMission() {
    engine::Ref<TutorialSceneManager> self(this);
    step_ = 9;
    Appear(bossSivvy);
    auto dead = engine::WaitUntil([self] { return self == nullptr || self->PlayerDead(); });
    co_await dead;
    step_ = 10;
    co_await engine::Wait(2);
    step_ = 11;
    SetActive(bossSivvy.Get(), false);
    co_await engine::Wait(1);
    step_ = 12;
    Bubble(2);
    Guide(true, true);
    co_await engine::Wait(5);
    step_ = 13;
    if (characterControl != nullptr) characterControl->Revive();
    Bubble(-1);
    Guide(false, false);
    CompleteTutorial();
}

// ---- Blood-hunt lesson ----

engine::Routine TutorialSceneManager::DelayTimeShowTutorialMode3New() {
    engine::Ref<TutorialSceneManager> self(this);
    step_ = 1;
    // The counter starts at 5 of 6, so a single delivery is enough to fill it.
    if (auto hud = Hud()) hud->SetItemDisplayText(std::to_string(currentValueBlood), std::to_string(totalValueBlood));
    co_await engine::Wait(3);
    step_ = 2;
    if (auto hud = Hud()) hud->ShowEffectMissionTutorial3();
    co_await engine::Wait(3);
    step_ = 3;
    Bubble(0);
    Guide(true, true);
    co_await engine::Wait(5);
    step_ = 4;
    Bubble(1);
    Guide(true, true);
    co_await engine::Wait(5);
    step_ = 5;
    Guide(false, false);
    Bubble(-1);
    if (bossCaptainZelmo != nullptr) CameraTo(bossCaptainZelmo->GetTransform());
    co_await engine::Wait(2);
    step_ = 6;
    if (characterControl != nullptr) CameraTo(characterControl->GetTransform());
    if (bossCaptainZelmo != nullptr) bossCaptainZelmo->ShowWayPoint(true);
    co_await engine::Wait(1);
    step_ = 7;
    ShowJoystick(true);
    // The captain's own touch flag is the signal for the monster to appear; a missing captain
    // keeps the wait going.
    auto touched = engine::WaitUntil([self] {
        return self == nullptr || (self->bossCaptainZelmo != nullptr && self->bossCaptainZelmo->isTriggerFisrt);
    });
    co_await touched;
    step_ = 8;
    Appear(bossKrondoBront);
    ShowJoystick(false);
    auto dead = engine::WaitUntil([self] { return self == nullptr || self->PlayerDead(); });
    co_await dead;
    step_ = 9;
    co_await engine::Wait(3);
    step_ = 10;
    SetActive(bossKrondoBront.Get(), false);
    co_await engine::Wait(1);
    step_ = 11;
    Bubble(2);
    Guide(true, true);
    co_await engine::Wait(5);
    step_ = 12;
    Bubble(-1);
    Guide(false, false);
    // The captain is set up again explicitly, so the second approach does not depend on what the
    // first touch left behind. This must come before the wait for it to be taken: that wait ends
    // as soon as the captain is inactive, and without the activation here it could end
    // immediately.
    if (bossCaptainZelmo != nullptr) {
        auto* go = bossCaptainZelmo->GetGameObject();
        go->SetActive(true);
        go->SetTag("CaptainZelmo");
        bossCaptainZelmo->RandomIdle();
        if (bossCaptainZelmo->myCollider != nullptr) bossCaptainZelmo->myCollider->SetEnabled(true);
    }
    if (characterControl != nullptr) characterControl->Revive();
    ShowJoystick(true);
    auto taken = engine::WaitUntil([self] {
        return self == nullptr || self->bossCaptainZelmo == nullptr ||
               !self->bossCaptainZelmo->GetGameObject()->ActiveInHierarchy();
    });
    co_await taken;
    step_ = 13;
    if (targetKeyLevel != nullptr) targetKeyLevel->ActiveWayPoint(true);
    // CollectBlood raises the counter from 5 to 6, and this wait notices it. The completion
    // therefore comes from the routine, not from CollectBlood.
    auto delivered = engine::WaitUntil([self] { return self == nullptr || self->currentValueBlood >= self->totalValueBlood; });
    co_await delivered;
    step_ = 14;
    if (targetKeyLevel != nullptr) targetKeyLevel->SetFillZelmoSpriteRender(1);
    CompleteTutorial();
}

// ---- Operations of the night's objects and the HUD ----

void TutorialSceneManager::CollectBlood() {
    // Once the total is reached, further calls change neither the counter nor the HUD, so the
    // display cannot go past 6/6 and the effect is not repeated.
    if (currentValueBlood >= totalValueBlood) return;
    ++currentValueBlood;
    if (auto hud = Hud()) {
        hud->SetItemDisplayText(std::to_string(currentValueBlood), std::to_string(totalValueBlood));
        hud->EffectMachineDone();
    }
}

void TutorialSceneManager::TouchMachine() {
    // Counts from 0 up to 2 and ignores later calls. Reaching the total only updates the display
    // here and does not complete the lesson.
    if (currentValueMachine >= totalValueMachine) return;
    ++currentValueMachine;
    if (auto hud = Hud()) hud->SetItemDisplayText(std::to_string(currentValueMachine), std::to_string(totalValueMachine));
}

void TutorialSceneManager::ShowMission() {
    // The press that opens the task ends the spotlight on the button.
    if (auto hud = Hud()) hud->EndSpotlight();
    GameTool::eUIName popup = Night::GameController::MissionPopup(activeMission);
    // A task without a popup is passed over silently, whereas a popup that exists by name but
    // cannot be opened is logged below.
    if (popup == GameTool::eUIName::None || !GameTool::CanvasManager::IsInstanceValid()) return;
    if (GameTool::CanvasManager::Instance()->Push(popup) == nullptr)
        engine::Log::Warning("TutorialSceneManager: no task popup " + std::string(engine::EnumName(popup)));
}

void TutorialSceneManager::SetJoyStick(engine::Ref<GameTool::SingleJoystick> stick) {
    // The stick is kept here too, because ShowJoystick has to release it before hiding it.
    joyStick = stick;
    if (characterControl != nullptr) characterControl->SetJoystick(stick);
}

void TutorialSceneManager::UpdateTargetKeyLevel(int index) {
    if (targetKeyLevel != nullptr) targetKeyLevel->ActivePiecePartTutorial(index);
    // Any index shows its piece, but only the last one ends the lesson: with 4 pictures, index 3
    // gives 3 + 1 = 4 and completes, while index 2 returns here.
    if (index + 1 != PictureCount()) return;
    ShowJoystick(false);
    if (auto hud = Hud()) hud->ActiveAttackHandButton(false);
    CompleteTutorial();
}

void TutorialSceneManager::CompleteTutorial() {
    completed_ = true;
    if (characterControl != nullptr) characterControl->WinState();
    // The flag and the win state take effect at once; the popup, the effect and the scene change
    // follow from the routine.
    RestartRoutine("DelayShowCompleteTutorial", DelayShowCompleteTutorial());
}

engine::Routine TutorialSceneManager::DelayShowCompleteTutorial() {
    engine::Ref<TutorialSceneManager> self(this);
    co_await engine::Wait(1);
    // Closes a popup that may still be open, such as the task's, before the closing effect plays.
    if (GameTool::CanvasManager::IsInstanceValid()) GameTool::CanvasManager::Instance()->Pop(GameTool::eUIType::Popup);
    auto hud = Hud();
    // Without a HUD there is no effect to report its end, so the scene load is started directly;
    // otherwise the tutorial would stop here.
    if (hud == nullptr) {
        StartRoutine("DelayLoadSceneGameplay", DelayLoadSceneGameplay());
        co_return;
    }
    // The load starts from the effect's callback. That may run after the manager is gone, which is
    // why the captured ref is tested first.
    hud->EffectTutorialComplete([self] {
        if (self != nullptr) self->StartRoutine("DelayLoadSceneGameplay", self->DelayLoadSceneGameplay());
    });
}

engine::Routine TutorialSceneManager::DelayLoadSceneGameplay() {
    co_await engine::Wait(2);
    if (GameTool::SceneLoadManager::IsInstanceValid()) GameTool::SceneLoadManager::Instance()->LoadSceneGamePlay();
}

// ---- State dump ----

int TutorialSceneManager::PiecesShown() const {
    // A delivery point without a usable first part counts as 0 pieces.
    if (targetKeyLevel == nullptr || targetKeyLevel->listPartPar.empty() || targetKeyLevel->listPartPar[0] == nullptr) return 0;
    engine::Transform* pieces = targetKeyLevel->listPartPar[0]->GetTransform();
    int shown = 0;
    // Each piece's own switch is counted, adding 1 or 0, so pieces still count when a parent is
    // hidden.
    for (int i = 0; i < pieces->ChildCount(); ++i) shown += pieces->GetChild(i)->GetGameObject()->ActiveSelf();
    return shown;
}

nlohmann::ordered_json TutorialSceneManager::DumpEntry() const {
    auto hud = Hud();
    nlohmann::ordered_json objective = {{"completed", completed_}};
    // The objective's fields depend on the lesson; without one it holds only "completed". The
    // blood counter is written as text, for example "5/6".
    if (rules_ != nullptr) switch (rules_->lesson) {
            case Lesson::Keys:
                objective["keyCarried"] = keyLevel != nullptr && keyLevel->carrier != nullptr;
                objective["keyDelivered"] = keyLevel != nullptr && keyLevel->delivered;
                objective["piecesShown"] = PiecesShown();
                break;
            case Lesson::Task:
                objective["station"] = missionIngameControl != nullptr ? missionIngameControl->StateName() : "none";
                objective["activeMission"] = std::string(engine::EnumName(activeMission));
                break;
            case Lesson::BloodHunt:
                objective["blood"] = std::to_string(currentValueBlood) + "/" + std::to_string(totalValueBlood);
                objective["captainTouched"] = bossCaptainZelmo != nullptr && bossCaptainZelmo->isTriggerFisrt;
                break;
        }
    return {{"lesson", rules_ != nullptr ? rules_->name : "none"},
            {"step", step_},
            {"joystick", hud != nullptr && hud->JoystickShown()},
            {"playerDead", PlayerDead()},
            {"player", characterControl != nullptr ? nlohmann::ordered_json{{"x", characterControl->GetTransform()->Position().x},
                                                                            {"y", characterControl->GetTransform()->Position().y}}
                                                   : nlohmann::ordered_json(nullptr)},
            {"objective", objective},
            {"hud", hud != nullptr ? hud->DumpEntry() : nlohmann::ordered_json::object()}};
}

void TutorialSceneManager::RegisterDumpSection() {
    engine::StateDump::AddSection("tutorial", [] {
        // The manager is looked up when the dump is taken, not when the section is registered, so
        // outside the tutorial the section is an empty object.
        if (!TutorialSceneManager::IsInstanceValid()) return nlohmann::ordered_json::object();
        return TutorialSceneManager::Instance()->DumpEntry();
    });
}

}  // namespace Modes
