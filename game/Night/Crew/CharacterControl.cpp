/*
 * Turns the player's input into the movement and actions of one crew figure. Update reads the
 * stick or keyboard into move_arrow and switches animations, and FixedUpdate turns that arrow into
 * velocity. Triggers claim stations and offer cabinets, while completed tasks come back as an
 * event that may pay a bonus. Whether the shadow is on doubles as the sign that the figure is not
 * hidden: steering, the immortality countdown and the direction of CabinetHide all depend on it. A
 * revival resets the body and then blinks until Update has run the immortality down.
 */
#include "Night/Crew/CharacterControl.h"

#include "Data/Profile/GameData.h"
#include "GameTool/Events/ArgReader.h"
#include "GameTool/Events/EventDispatcher.h"
#include "GameTool/Pooling/PoolingManager.h"
#include "Night/Crew/CrewLevel.h"
#include "Night/Crew/MissionOccupant.h"
#include "Night/GameController.h"
#include "Night/Hud/GamePlayMenu.h"
#include "Night/Level/LevelController.h"
#include "Night/Objects/CabinetItem.h"
#include "Night/Objects/MissionInGameController.h"
#include "Night/Objects/Pickups/ItemCollectDisplayController.h"
#include "Night/Objects/Pickups/TargetKeyLevel.h"
#include "Night/TutorialLink.h"
#include "Presentation/World/CameraController.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Templates.h"
#include "engine/input/Input.h"
#include "engine/time/Time.h"

namespace Night {
using GameTool::MissionIngameName;
using S = STATE_ANIM_CHARACTER;

namespace {
constexpr float kBonusBadgeHeight = 2.2f;  // over the name and the player's arrow

void ShowHideButton(bool show) {
    if (GamePlayMenu::IsInstanceValid())
        if (auto button = GamePlayMenu::Instance()->cabinetHideBtn) button->GetGameObject()->SetActive(show);
}

void ShowMissionButton(bool show) {
    if (GamePlayMenu::IsInstanceValid()) GamePlayMenu::Instance()->SetActiveMissionButton(show);
}

// The tutorial's side of a station: its active task and its HUD's mission button.
void TutorialStation(MissionIngameName task, bool inside) {
    const TutorialLink::View& tutorial = TutorialLink::Get();
    // Outside the tutorial this does nothing, so callers need not ask first. Leaving a station
    // clears the task and hides the button in one call.
    if (!tutorial.Running()) return;
    tutorial.SetActiveMission(inside ? task : MissionIngameName::None);
    tutorial.ActiveMissionButton(inside);
}
}  // namespace

void CharacterControl::Start() {
    CharacterManager::Start();
    Init();
    missionListener_ = GameTool::EventCallback::Bind(this, &CharacterControl::MissionCompletedEventRegisterListener);
    GameTool::EventDispatcher::RegisterListener(GameTool::EventID::MissionCompleled, missionListener_);
    engine::Ref<CharacterControl> self(this);
    playerInfoListener_ = GameTool::EventCallback::Of(this, [self](engine::Component*, const std::any&) {
        // The event may come when the figure or the profile is gone, so both are checked before
        // the name is read.
        if (self == nullptr || !GameTool::GameData::IsInstanceValid()) return;
        for (auto& label : self->nameDisplay)
            if (label != nullptr) label->SetText(GameTool::GameData::Instance()->PlayerName());
    });
    GameTool::EventDispatcher::RegisterListener(GameTool::EventID::UpdatePlayerInfo, playerInfoListener_);
    // Tells OnDestroy that there are listeners to remove; a figure destroyed before its Start has
    // none.
    listening_ = true;
}

void CharacterControl::OnDestroy() {
    if (!listening_) return;
    GameTool::EventDispatcher::RemoveListener(GameTool::EventID::MissionCompleled, missionListener_);
    GameTool::EventDispatcher::RemoveListener(GameTool::EventID::UpdatePlayerInfo, playerInfoListener_);
}

void CharacterControl::Init() {
    SetAnimation();
    currentSpeed(kSpeed);
    totalBox = 1;
    if (GamePlayMenu::IsInstanceValid()) gameplaymenu = GamePlayMenu::Instance();
    // The stick may appear later than the figure. Update reads no input until it is found, not
    // even the keyboard.
    RestartRoutine("WaitJoystick", WaitJoystick());
    CheckDataSkill();
    if (GameTool::GameData::IsInstanceValid()) {
        int pet = GameTool::GameData::Instance()->PetIdSelected();
        // An id of -1 stands for no pet chosen.
        if (pet != -1) SpawnPet(pet);
    }
}

engine::Routine CharacterControl::WaitJoystick() {
    if (!GameController::IsInstanceValid()) co_return;
    // The loop below also ends when the controller goes away, in which case joystick stays unset.
    engine::Ref<GameController> game = GameController::Instance();
    while (game != nullptr && game->_joystick == nullptr) co_await engine::NextFrame();
    if (game != nullptr) joystick = game->_joystick;
}

void CharacterControl::CheckDataSkill() {
    // Just these two skills act from the start of the night; others in the list are passed over
    // here.
    for (GameTool::SkillNameType skill : GameController::listSkillAdded) {
        if (skill == GameTool::SkillNameType::ShowMap) GlobalLight_Skill();
        else if (skill == GameTool::SkillNameType::BoostSpeed) Accelation_Skill();
    }
}

// ---- Movement ----

void CharacterControl::Update() {
    // Time spent hidden does not use up immortality. ReloadData waits for this countdown, so it
    // must keep running after a revival.
    if (ShadowOn() && timeImmortal > 0) timeImmortal -= engine::Time::DeltaTime();
    if (!IsOut() && !isStunned && joystick != nullptr && ShadowOn()) GetIndexJoystick();
}

void CharacterControl::GetIndexJoystick() {
    engine::Vector3 stick = joystick != nullptr ? joystick->GetInput() : engine::Vector3{};
    // The tutorial lets the figure move only while it shows the stick.
    bool steerable = !TutorialLink::Running() || (joystick != nullptr && joystick->GetGameObject()->ActiveInHierarchy());
    if (!steerable) {
        move_arrow = {0, 0};
        if (isMove && rb2D != nullptr) rb2D->SetVelocity({0, 0});  // stops where the stick went away
    } else if (stick.x == 0 && stick.y == 0) {
        move_arrow = {engine::Input::GetAxisRaw("Horizontal"), engine::Input::GetAxisRaw("Vertical")};
    } else {
        move_arrow = {stick.x, stick.y};
    }
    bool zero = move_arrow.x == 0 && move_arrow.y == 0;
    if (zero) {
        // Animations change only when the figure starts or stops, so a run is not set anew on
        // every frame.
        if (isMove) {
            isMove = false;
            SetAnimation();
        }
        if (plusSpeed != 0 && GhostOn()) SetGhost(false);
    } else if (!isMove) {
        isMove = true;
        SetAnimation();
    }
}

void CharacterControl::FixedUpdate() {
    // isMove and move_arrow were settled by Update; the velocity is applied here, in the physics
    // step.
    if (isMove && !IsOut() && !isStunned && ShadowOn()) Move_rb2D();
}

void CharacterControl::Move_rb2D() {
    if (move_arrow.x != 0 || move_arrow.y != 0) {
        // Only the direction of the arrow counts. A diagonal (1, 1) becomes about (0.71, 0.71), no
        // faster than a straight run, and a half push of (0.5, 0) still gives full speed.
        if (rb2D != nullptr) rb2D->SetVelocity(move_arrow.Normalized() * (currentSpeed() + plusSpeed));
    }
    // Keeps the last sideways direction, so a figure running straight up does not turn around.
    if (move_arrow.x != 0) dir_face.x = move_arrow.x > 0 ? 1.f : -1.f;
    if (dir_face.x != 0 && skeleton != nullptr)
        if (auto* rig = skeleton->GetSkeleton()) rig->SetScaleX(dir_face.x);
    if (plusSpeed != 0 && !GhostOn() && (stateAnim == S::RUN || stateAnim == S::RUNCARRY)) SetGhost(true);
}

void CharacterControl::SetAnimation() { SetMoveAnimation(); }

// ---- States ----

void CharacterControl::KeyCollect() {
    CharacterManager::KeyCollect();
    DiamondBonus();
}

void CharacterControl::WinState() {
    // Otherwise the end of a stun would put a movement animation over the winning figure.
    StopRoutine("DelayStunned");
    CharacterManager::WinState();
    SetGhost(false);
    // The whole surroundings are lit at the win, even if the player never had the map skill.
    GlobalLight_Skill();
}

void CharacterControl::LoseState() {
    StopRoutine("DelayStunned");
    CharacterManager::LoseState();
    SetGhost(false);
}

void CharacterControl::StunnedState() {
    CharacterManager::StunnedState();
    StartRoutine("DelayStunned", DelayStunned());
}

engine::Routine CharacterControl::DelayStunned() {
    // The stun lasts until the routine clears isStunned below, and Update ignores the stick for
    // that long.
    if (IsOut()) co_await engine::NextFrame();
    co_await GameTool::GameData::DelayStunnedCharacter();
    isStunned = false;
    RebindAnimator();
    SetAnimation();
}

void CharacterControl::SetWarnings(bool on) {
    if (warningBlue != nullptr) warningBlue->SetActive(on);
    if (warningRed != nullptr) warningRed->SetActive(on);
}

void CharacterControl::DeadState(GameTool::BossType bossType, engine::Transform* posCaught) {
    // Repeated catches are ignored, so deadByBossType keeps the monster that got the figure first.
    if (IsOut()) return;
    StopRoutine("DelayStunned");
    SetWarnings(false);
    // The arrow and the name stay off until ReloadData shows them again.
    if (arrowDisplay != nullptr) arrowDisplay->SetActive(false);
    SetNameVisible(false);
    SetGhost(false);
    if (LevelController::IsInstanceValid())
        if (auto guide = CrewLevel::DeliveryGuide()) guide->ActiveWayPoint(false);
    deadByBossType = bossType;
    CharacterManager::DeadState(bossType, posCaught);
}

void CharacterControl::CheckHandDragDone() {
    CharacterManager::CheckHandDragDone();
    // The way to the delivery point is pointed out again, but not once the night is won or lost.
    if (LevelController::IsInstanceValid() && !isWin && !isLose)
        if (auto guide = CrewLevel::DeliveryGuide()) guide->ActiveWayPoint(true);
}

void CharacterControl::GlobalLight_Skill() {
    if (lightBodyNormal == nullptr) return;
    lightBodyNormal->shadowIntensity = 0;
    // Equal inner and outer radii leave no fading edge, so everything within 100 units is lit
    // evenly.
    lightBodyNormal->pointLightInnerRadius = 100;
    lightBodyNormal->pointLightOuterRadius = 100;
}

void CharacterControl::Accelation_Skill() {
    // Move_rb2D adds this to the base speed, and a value other than 0 also lets the ghost effect
    // start while running.
    plusSpeed = GameTool::GameData::CurrentStatsCharacter().skillplayer.plusSpeedMove;
    percentAnimSpeed = 0.5f;
}

void CharacterControl::DropStraw_Skill() {
    // A hidden figure cannot drop a doll, as that needs the shadow to be on.
    if (IsOut() || isStunned || !ShadowOn()) return;
    GameTool::EventDispatcher::PostEvent(GameTool::EventID::SkillDummy, this);
    InstanceCharStraw();
}

void CharacterControl::MoreTime() {
    CharacterManager::MoreTime();
    // A dead figure goes through the whole revival, which resets the animator and the animation
    // itself; a living one just starts again from standing.
    if (isDead) {
        Revive();
        return;
    }
    RebindAnimator();
    isMove = false;
    SetAnimation();
}

void CharacterControl::HandleAnimationStateEvent(const std::string& eventName) {
    CharacterManager::HandleAnimationStateEvent(eventName);
    if (eventName == "footstep") CharacterFootStep();
}

// ---- Cabinets and stations ----

void CharacterControl::OnTriggerEnter2D(engine::Collider2D& other) {
    CharacterManager::OnTriggerEnter2D(other);
    engine::GameObject* go = other.GetGameObject();
    if (go->CompareTag("Cabinet")) {
        cabinet_Item = go->GetComponent<CabinetItem>();
        if (cabinet_Item != nullptr && !isCabinetHide && !cabinet_Item->occupied) {
            // For this figure the flag means that a cabinet is within reach, not that it is
            // hidden. Hiding waits for CabinetHide.
            isCabinetHide = true;
            ShowHideButton(true);
        }
    } else if (go->CompareTag("Mission")) {
        bool taskNight = GameController::Rules().objective == GameTool::NightRules::Objective::Tasks;
        if (GameController::IsInstanceValid() && taskNight) {
            mission = go->GetComponent<MissionInGameController>();
            if (mission != nullptr && !mission->completed && !mission->waiting) {
                MissionOccupant::Claim(mission, this);
                GameController::Instance()->activeMission = mission->missionIngameName;
                // Remembered for the bonus: MissionCompletedEventRegisterListener pays only for
                // this task.
                currentMissionTrigger = mission->missionIngameName;
                ShowMissionButton(true);
            }
        } else if (TutorialLink::Running()) {
            mission = go->GetComponent<MissionInGameController>();
            if (mission != nullptr && !mission->completed && !mission->waiting) {
                MissionOccupant::Claim(mission, this);
                TutorialStation(mission->missionIngameName, true);
            }
        }
    } else if (go->CompareTag("EndPointTarget")) {
        if (GameController::IsInstanceValid()) {
            GameController::Instance()->isTargetEnd = false;
            GameController::Instance()->CheckWin(1, 0);
        }
    }
}

void CharacterControl::OnTriggerExit2D(engine::Collider2D& other) {
    engine::GameObject* go = other.GetGameObject();
    if (go->CompareTag("Cabinet")) {
        auto cabinet = go->GetComponent<CabinetItem>();
        // An occupied cabinet, a decided night or running immortality leaves the hiding state as
        // it is.
        if (!isWin && !isLose && isCabinetHide && cabinet != nullptr && !cabinet->occupied && timeImmortal <= 0) {
            isCabinetHide = false;
            ShowHideButton(false);
            SetLayer("Player");
            // Undoes everything CabinetHide may have changed, so a figure that leaves the cabinet
            // is visible again however it got out.
            SetSkeletonColor({1, 1, 1, 1});
            SetShadow(true);
            if (arrowDisplay != nullptr) arrowDisplay->SetActive(true);
            SetNameVisible(true);
            SetCabinetOpen(cabinet, true);
            cabinet_Item = {};
            SetAnimation();
        }
    } else if (go->CompareTag("Mission")) {
        auto station = go->GetComponent<MissionInGameController>();
        // Only the station this figure set waiting is freed; leaving it also ends its claim on
        // the task's bonus, so a crew-mate finishing that task later pays nothing here.
        if (station != nullptr && MissionOccupant::Release(station, this)) {
            currentMissionTrigger = MissionIngameName::None;
            if (GameController::IsInstanceValid()) GameController::Instance()->activeMission = MissionIngameName::None;
            ShowMissionButton(false);
            TutorialStation(MissionIngameName::None, false);
        }
        mission = station;
    }
}

void CharacterControl::CabinetHide() {
    // Immortality and hiding exclude each other. This also lets the blinking end, since the
    // countdown stands still for a hidden figure.
    if (IsOut() || isStunned || !isCabinetHide || timeImmortal > 0) return;
    // One call serves both ways: a visible figure goes in, a hidden one comes out.
    if (ShadowOn()) {
        if (cabinet_Item == nullptr || cabinet_Item->occupied) return;
        SetWarnings(false);
        SetShadow(false);
        SetLayer("Default");
        SetSkeletonColor({1, 1, 1, 0});
        isMove = false;
        if (arrowDisplay != nullptr) arrowDisplay->SetActive(false);
        SetNameVisible(false);
        SetCabinetOpen(cabinet_Item, false);
        SetAnimation();
        engine::Vector3 at = cabinet_Item->GetTransform()->Position();
        // The figure is moved onto the cabinet but keeps its own z: a cabinet at (4, 2, 1) and a
        // figure at z 0 give (4, 2, 0).
        GetTransform()->SetPosition({at.x, at.y, GetTransform()->Position().z});
        // FixedUpdate does not drive a hidden figure, so the last running speed would otherwise
        // carry it on.
        if (rb2D != nullptr) rb2D->SetVelocity({0, 0});
    } else {
        // isCabinetHide stays set, because the figure is still at the cabinet and may go back in
        // at once.
        SetLayer("Player");
        SetSkeletonColor({1, 1, 1, 1});
        SetShadow(true);
        if (arrowDisplay != nullptr) arrowDisplay->SetActive(true);
        SetNameVisible(true);
        SetCabinetOpen(cabinet_Item, true);
    }
}

// ---- Revival ----

void CharacterControl::Revive() {
    CharacterManager::Revive();
    // Cleared before the routine starts, since a figure that counts as out gets no input and
    // cannot hide.
    isDead = false;
    state = StateName();
    RestartRoutine("ReloadData", ReloadData());
}

engine::Routine CharacterControl::ReloadData() {
    if (GameTool::CameraController::IsInstanceValid()) {
        auto camera = GameTool::CameraController::Instance();
        // Whatever the camera followed after the death is dropped, so that it tracks this figure
        // alone.
        camera->ClearAllFollow();
        camera->SetFollow(GetTransform(), 0, 0, 1, 1);
    }
    if (skeleton != nullptr) {
        skeleton->SetSortingOrder(0);
        skeleton->SetRendererEnabled(true);
    }
    RebindAnimator();
    auto* t = GetTransform();
    bool level = LevelController::IsInstanceValid();
    if (level && LevelController::Instance()->character_point != nullptr)
        t->SetParent(LevelController::Instance()->character_point.Get(), true);
    t->SetRotation(0);
    if (skeleton != nullptr)
        if (auto* rig = skeleton->GetSkeleton()) rig->SetScaleX(1);
    // Set after the change of parent, because a local scale is relative to the parent.
    t->SetLocalScale({kFigureScale, kFigureScale, 1});
    ReleaseBody();
    // Without this rule the figure gets up where it lies.
    if (level && Rules().reviveAtStart) {
        engine::Vector3 start = CrewLevel::DeliveryPoint();
        t->SetPosition({start.x, start.y - kReviveBelowStart, 0});
    }
    SetShadow(true);
    if (plusSpeed != 0 && !GhostOn()) SetGhost(true);
    // A load held at death is lost: the carrying flag is cleared here and the box count just
    // below.
    isCarry = false;
    SetSkinCharacter();
    isCabinetHide = isStunned = isMove = false;
    currentBox = 0;
    // Update counts this down only while the shadow is on, which was seen to above.
    timeImmortal = kImmortalTime;
    alphaColor = 1;
    SetNameVisible(true);
    if (arrowDisplay != nullptr) arrowDisplay->SetActive(true);
    SetAnimation();
    while (timeImmortal > 0) {
        // Starts at 1, so the first step dims the figure to 0.6 and the next brings it back, once
        // per kBlinkStep.
        alphaColor = alphaColor >= 1 ? 0.6f : 1.f;
        co_await engine::Wait(kBlinkStep);
        SetSkeletonColor({1, 1, 1, alphaColor});
        co_await engine::NextFrame();
    }
    // The loop may end on the dimmed step, so full colour is restored here.
    SetSkeletonColor({1, 1, 1, 1});
    SetLayer("Player");
    // Cleared last, so DumpEntry still names the killer while the figure blinks.
    deadByBossType = GameTool::BossType::None;
}

// ---- Bonus ----

void CharacterControl::MissionCompletedEventRegisterListener(engine::Component*, const std::any& param) {
    auto task = GameTool::ArgReader::Read<MissionIngameName>(param, MissionIngameName::None, "MissionCompleled");
    // The event arrives for tasks finished by bots too. Only the task whose station this figure
    // holds passes, and a payload that cannot be read falls back to None and pays nothing.
    if (task == MissionIngameName::None || task != currentMissionTrigger) return;
    // Reset before paying, so a second event for the same task brings no second bonus.
    currentMissionTrigger = MissionIngameName::None;
    DiamondBonus();
}

void CharacterControl::DiamondBonus() {
    if (!GameController::IsInstanceValid()) return;
    auto game = GameController::Instance();
    // A roll above the chance pays nothing: at 0.25 a roll of 0.3 ends here and one of 0.2 earns
    // the diamond.
    if (!game->HaveCollectDiamond() || engine::Random::Range(0.f, 1.f) > game->percentHaveDiamondCollect) return;
    // The "+1" badge over the figure's name; the diamond counts even without it.
    if (GameTool::PoolingManager::IsInstanceValid())
        if (auto shown = GameTool::PoolingManager::Instance()->GetObject(GameTool::ePrefabPool::ItemCollectDisplay,
                                                                          GetTransform(), GetTransform()->Position())) {
            // The badge is a child of the figure, so this local offset makes it move along.
            shown->GetTransform()->SetLocalPosition({0, kBonusBadgeHeight, 0});
            if (auto badge = shown.As<ItemCollectDisplayController>()) {
                badge->SetItemDisplay(GameTool::ItemResourceType::Diamond, "+1");
                badge->ShowEffect();
            }
        }
    game->CollectDiamond(1);
}

nlohmann::ordered_json CharacterControl::DumpEntry() const {
    auto entry = CharacterManager::DumpEntry();
    entry["immortal"] = timeImmortal > 0;
    entry["killedBy"] = int(deadByBossType);
    return entry;
}

}  // namespace Night
