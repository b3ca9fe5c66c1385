/*
 * Runs a task station from setup to completion. SetupStart loads the task's table entry and
 * decides whether the station is live tonight; a live station then hands itself to a player figure
 * that enters its trigger. Completion comes back through the MissionCompleled event, which
 * CompleteMission filters by task name before it updates the look, the HUD and the win check. The
 * flags live, waiting and completed are shared by all of this, and Update redraws from them each
 * frame.
 */
#include "Night/Objects/MissionInGameController.h"

#include <cmath>

#include "Data/Profile/GameData.h"
#include "GameTool/Events/EventDispatcher.h"
#include "GameTool/Palette.h"
#include "Night/Crew/CharacterManager.h"
#include "Night/GameController.h"
#include "Night/Hud/GamePlayMenu.h"
#include "Night/Objects/ObjectLook.h"
#include "Night/Objects/ObjectiveArrow.h"
#include "Night/TutorialLink.h"
#include "engine/core/Log.h"
#include "engine/time/Time.h"
#include "engine/physics/BoxCollider2D.h"

namespace Night {
using GameTool::EventID;
using GameTool::MissionIngameName;

engine::Ref<MissionInGameController> MissionInGameController::Create(engine::Transform* parent, engine::Vector2 at,
                                                                     MissionIngameName task, bool random) {
    using namespace engine;
    auto go = GameObject::Create("Station", parent);
    go->SetTag("Mission");
    go->GetTransform()->SetPosition({at.x, at.y, 0});
    auto station = go->AddComponent<MissionInGameController>();
    station->missionIngameName = task;
    // Start skips setup for a random station, so whoever places it has to call SetupStart, or it
    // stays not live with its trigger off.
    station->randomMission = random;
    Transform* t = go->GetTransform();
    ObjectLook::Shape(t, "Outline", "Square", {0, 0}, {1.5f, 1.5f}, ObjectLook::Outline(), "Object", 1);
    station->missionSprite = ObjectLook::Shape(t, "Body", "Square", {0, 0}, {1.3f, 1.3f}, ObjectLook::Idle(), "Object", 2);
    ObjectLook::Shape(t, "Screen", "Square", {0, 0.2f}, {0.9f, 0.45f}, GameTool::Palette::Visor, "Object", 3);
    auto check = GameObject::Create("Check", t);
    ObjectLook::Shape(check->GetTransform(), "Disc", "Circle", {0, -0.25f}, {0.6f, 0.6f}, ObjectLook::Outline(), "Object", 4);
    ObjectLook::Label(check->GetTransform(), "v", {0, -0.25f}, 0.5f, ObjectLook::Delivery(), 5);
    check->SetActive(false);
    station->checkMark = check;
    station->nameLabel = ObjectLook::Label(t, "", {0, 1.05f}, 0.4f, Color::White(), 6);
    auto self = go->AddComponent<SpriteRenderer>();
    self->SetSprite("Circle");
    self->SetColor(Color(0, 0, 0, 0));
    self->SetSortingLayerName("Object");
    auto trigger = go->AddComponent<BoxCollider2D>();
    // The trigger reaches 0.25 past the 1.5 wide outline on each side, so a figure standing next
    // to the station already touches it.
    trigger->SetSize({2.0f, 2.0f});
    trigger->SetIsTrigger(true);
    // The trigger stays off until SetupStart knows that this is a task night.
    trigger->SetEnabled(false);
    station->myBox = trigger;
    station->waypoint = ObjectLook::Waypoint(t, ObjectLook::Idle());
    return station;
}

bool MissionInGameController::SetupStart() {
    // Set before any check, so that Start does not repeat a setup that was already tried, even one
    // that failed.
    setUp_ = true;
    const GameTool::MissionIngameInfo* entry = nullptr;
    if (GameTool::GameData::IsInstanceValid())
        entry = GameTool::GameData::Instance()->missionIngameData.GetMissionIngameInfo(missionIngameName);
    if (entry == nullptr || missionIngameName == MissionIngameName::None) {
        engine::Log::Error("MissionInGameController: the task " + std::string(engine::EnumName(missionIngameName)) +
                           " of station " + GetGameObject()->Name() + " has no task table entry; the station is left out");
        live = false;
        if (myBox != nullptr) myBox->SetEnabled(false);
        GetGameObject()->SetActive(false);
        return false;
    }
    // The entry is copied, so the station does not depend on the table's pointer afterwards.
    info = *entry;
    if (nameLabel != nullptr) nameLabel->SetText(info.name);
    // Without a night controller the station counts as being on a task night and goes live.
    bool taskNight = !GameController::IsInstanceValid() ||
                     GameController::Rules().objective == GameTool::NightRules::Objective::Tasks;
    live = taskNight;
    if (myBox != nullptr) myBox->SetEnabled(taskNight);
    // On other nights a station without the hide flag stays in the scene, not live and with its
    // trigger off.
    if (!taskNight && hide) GetGameObject()->SetActive(false);
    ApplyLook();
    return true;
}

void MissionInGameController::Start() {
    GameTool::EventDispatcher::RegisterListener(EventID::MissionCompleled,
                                                GameTool::EventCallback::Bind(this, &MissionInGameController::OnMissionCompleted));
    GameTool::EventDispatcher::RegisterListener(EventID::Lose, GameTool::EventCallback::Bind(this, &MissionInGameController::OnLose));
    listening_ = true;
    // Covers stations whose task is fixed; setUp_ guards against a second setup when SetupStart
    // was called before Start.
    if (!randomMission && !setUp_) SetupStart();
}

void MissionInGameController::OnDestroy() {
    if (!listening_) return;
    GameTool::EventDispatcher::RemoveListener(EventID::MissionCompleled,
                                              GameTool::EventCallback::Bind(this, &MissionInGameController::OnMissionCompleted));
    GameTool::EventDispatcher::RemoveListener(EventID::Lose, GameTool::EventCallback::Bind(this, &MissionInGameController::OnLose));
}

// A payload of another type reaches here as None (logged by the bus's reader) and matches nothing.
void MissionInGameController::OnMissionCompleted(MissionIngameName name) { CompleteMission(name); }

void MissionInGameController::OnLose() { CheckPointMission(); }

void MissionInGameController::CompleteMission(MissionIngameName name) {
    // Every listening station receives the event, so the name picks out the matching one. The
    // completed flag makes a repeated announcement harmless to the count, and a station that is
    // not live never reports progress.
    if (name == MissionIngameName::None || name != missionIngameName || completed || !live) return;
    // Set ahead of the HUD and win calls, so anything they trigger already sees the station as
    // done.
    completed = true;
    waiting = false;
    ObjectiveArrow::Show(waypoint, false);
    if (myBox != nullptr) myBox->SetEnabled(false);
    ApplyLook();
    TutorialLink::Get().UpdateStateMission(name);
    // The station's own state and the tutorial are up to date by now; only the HUD and the win
    // count need the night controller.
    if (!GameController::IsInstanceValid()) return;
    if (GamePlayMenu::IsInstanceValid()) {
        auto hud = GamePlayMenu::Instance();
        for (auto& slot : hud->slotItemList)
            if (slot != nullptr && slot->idSlot == int(name)) slot->UpdateStateMission();
        for (auto& row : hud->taskSlotlist)
            if (row != nullptr && row->mission == name) row->UpdateTaskCrewling();
        // The button is closed only if it was offering this very task; one that belongs to another
        // station stays.
        if (hud->missionButton != nullptr && GameController::Instance()->activeMission == name) hud->SetActiveMissionButton(false);
    }
    GameController::Instance()->CheckWin(1, 1);
}

void MissionInGameController::CheckPointMission() {
    // A busy station is left out as well as a done one, so no arrow is raised toward a task
    // someone is already doing.
    if (completed || waiting || !live) return;
    ObjectiveArrow::Apply(waypoint);
}

void MissionInGameController::ShowWaypoint(bool show) { ObjectiveArrow::Show(waypoint, show); }

std::string MissionInGameController::StateName() const {
    // The order of the tests matters: a completed station reports "done" even if it is no longer
    // live.
    if (completed) return "done";
    if (!live) return "off";
    return waiting ? "busy" : "idle";
}

void MissionInGameController::ApplyLook() {
    if (missionSprite == nullptr) return;
    // A station that is not live shares the done look, check mark included; StateName still tells
    // the two apart as "off" and "done".
    bool done = completed || !live;
    missionSprite->SetColor(done ? ObjectLook::Delivery() : waiting ? ObjectLook::Busy() : ObjectLook::Idle());
    if (checkMark != nullptr) checkMark->SetActive(done);
    // The pulse may have stopped at a scale such as 1.03, so the body is set back to its normal
    // size.
    if (done) missionSprite->GetTransform()->SetLocalScale({1, 1, 1});
}

void MissionInGameController::Update() {
    // The waiting flag is public and changes without a call into this class, so the colour is
    // worked out again each frame.
    ApplyLook();
    if (!live || completed || missionSprite == nullptr) return;
    // The attention pulse of a live station.
    pulse_ += engine::Time::DeltaTime();
    // The scale swings between 0.95 and 1.05, and one full swing takes 2π / 6, about 1.05 s.
    float s = 1 + 0.05f * std::sin(pulse_ * 6.f);
    missionSprite->GetTransform()->SetLocalScale({s, s, 1});
}

// The station only tells a figure where it stands; whether the player is offered the task (the
// station neither done nor busy) is the player's figure's call (CharacterControl).
void MissionInGameController::OnTriggerEnter2D(engine::Collider2D& other) {
    // The tag is tested before the component lookup, so other figures and objects leave at once.
    if (!live || completed || other.GetGameObject()->Tag() != "Player") return;
    auto figure = other.GetGameObject()->GetComponent<CharacterManager>();
    if (figure == nullptr || figure->isDead) return;
    // The figure gets a reference to the station itself, and a later station it enters overwrites
    // this one.
    figure->mission = engine::Ref<MissionInGameController>(this);
}

void MissionInGameController::OnBecameInvisible() {
    // Going off screen can raise the arrow only on a task night that is still running; the
    // countdown test follows in ObjectiveArrow::Apply.
    if (GameController::Rules().objective == GameTool::NightRules::Objective::Tasks && ObjectiveArrow::NightRunning())
        CheckPointMission();
}

void MissionInGameController::OnBecameVisible() {
    // An arrow is pointless once the station is on screen, so it is hidden whatever the countdown
    // says.
    if (ObjectiveArrow::NightRunning() && ObjectiveArrow::Shown(waypoint)) ObjectiveArrow::Show(waypoint, false);
}

nlohmann::ordered_json MissionInGameController::DumpEntry() const {
    engine::Vector3 p = GetTransform()->Position();
    // The pairs become one JSON object, and ordered_json keeps the keys in the order written here;
    // x and y are world coordinates.
    return {{"task", engine::EnumName(missionIngameName)}, {"state", StateName()}, {"x", p.x}, {"y", p.y}};
}

}  // namespace Night
