/*
 * Lets the monsters' code see and act on the crew, the level and the running night through three
 * views, whose interfaces belong to MonsterNight. The views keep no state: each call looks up the
 * component or controller it needs and gives a neutral answer, or does nothing, when there is
 * none. They can therefore be installed before a night exists and stay in place from one night to
 * the next. Install sets them up, and Markers passes a level's markers on in the monsters' own
 * type.
 */
#include "Night/MonsterNightLink.h"

#include <memory>

#include "Monsters/Base/MonsterNight.h"
#include "Night/Crew/CharacterManager.h"
#include "Night/Crew/CharacterStraw.h"
#include "Night/GameController.h"
#include "Night/Hud/GamePlayMenu.h"
#include "Night/Level/LevelController.h"
#include "Night/Objects/DoorObject.h"
#include "Night/Objects/HolepipeControl.h"
#include "Night/Objects/Race/RoomControl.h"
#include "engine/core/GameObject.h"

namespace Night {
namespace {
using Monsters::MonsterNight;

// These two lookups decide what an object is: a null result means it is not of that sort, and
// callers test for it instead of using a tag or a name.
engine::Ref<CharacterManager> Figure(const engine::GameObject& go) { return go.GetComponent<CharacterManager>(); }
engine::Ref<CharacterStraw> Doll(const engine::GameObject& go) { return go.GetComponent<CharacterStraw>(); }

// Actions meant for a crew figure do nothing on a straw doll or another object, and the other way
// round, so a monster may call them on whatever it has hit.
class CrewPrey : public MonsterNight::PreyView {
public:
    MonsterNight::PreyKind KindOf(const engine::GameObject& go) const override {
        // The doll is tested first, so an object with both components counts as straw.
        if (Doll(go) != nullptr) return MonsterNight::PreyKind::Straw;
        if (Figure(go) != nullptr) return MonsterNight::PreyKind::Crew;
        return MonsterNight::PreyKind::None;
    }
    bool IsDown(const engine::GameObject& go) const override {
        if (auto figure = Figure(go)) return figure->isDead;
        if (auto doll = Doll(go)) return doll->caught;
        return false;
    }
    // The player is the figure with id_Player 0; a doll is never the player.
    bool IsPlayer(const engine::GameObject& go) const override {
        auto figure = Figure(go);
        return figure != nullptr && figure->id_Player == 0;
    }
    bool CarriesBlood(const engine::GameObject& go) const override {
        auto figure = Figure(go);
        return figure != nullptr && figure->isGetBlood;
    }
    // Reaches crew figures only; a doll is brought down through KnockDown. The kind of monster and
    // the point where the victim is held go on to the figure's DeadState.
    void Kill(engine::GameObject& go, GameTool::BossType kind, engine::Transform* caughtPoint) const override {
        if (auto figure = Figure(go)) figure->DeadState(kind, caughtPoint);
    }
    void KnockDown(engine::GameObject& go) const override {
        if (auto doll = Doll(go)) doll->Caughted();
    }
    void HoldForCatch(engine::GameObject& go, bool isRight) const override {
        if (auto figure = Figure(go)) figure->StopCharacterCatch(isRight);
    }
    void CaughtIdle(engine::GameObject& go) const override {
        if (auto figure = Figure(go)) figure->SetCaughtIdle();
    }
    void CaughtRun(engine::GameObject& go) const override {
        if (auto figure = Figure(go)) figure->SetCaughtRun();
    }
    void Vanish(engine::GameObject& go) const override {
        if (auto figure = Figure(go)) figure->FallColor();
    }
    void Stun(engine::GameObject& go) const override {
        if (auto figure = Figure(go)) figure->StunnedState();
    }
};

// Checks for a live controller before asking for the instance. The pointer is meant for the
// current call only and must not be stored, as the controller may be gone by the next one.
LevelController* Level() {
    return LevelController::IsInstanceValid() ? LevelController::Instance().Get() : nullptr;
}

class NightLevel : public MonsterNight::LevelView {
public:
    bool Exists() const override { return Level() != nullptr; }
    engine::Ref<engine::Transform> NewPathMarker() const override {
        LevelController* level = Level();
        return level != nullptr ? level->SetTargetAI() : engine::Ref<engine::Transform>();
    }
    // Without a level this gives the zero vector, which is also a real point in a level, so a
    // caller that must tell them apart has to ask Exists first.
    engine::Vector2 RoamingCell() const override {
        LevelController* level = Level();
        return level != nullptr ? level->GetPosRoamingGrid() : engine::Vector2{};
    }
    std::optional<engine::Vector3> RoomCell(int room) const override {
        LevelController* level = Level();
        // The room number serves as an index into the list that LevelObjects::Build sorts by
        // idRoom, so room 2 is the third entry. Build fills the list only on race levels; with an
        // empty list each number yields no position.
        if (level == nullptr || room < 0 || size_t(room) >= level->listRoomcontrol.size()) return std::nullopt;
        const auto& control = level->listRoomcontrol[size_t(room)];
        if (control == nullptr) return std::nullopt;
        return control->GetPosRoom();
    }
    std::optional<engine::Vector3> NearestPipe(engine::Vector2 from) const override {
        LevelController* level = Level();
        // An empty list is caught here, so the controller is asked for the nearest pipe only when
        // there is one. The empty optional keeps "no pipe" apart from a pipe at the origin.
        if (level == nullptr || level->holepipelist.empty()) return std::nullopt;
        return level->SetDistanceHolepipe(from.x, from.y);
    }
    void HidePipeArrows() const override {
        if (LevelController* level = Level()) level->SetStateHolepipe();
    }
    // The transform is borrowed from the controller and can be null.
    engine::Transform* CrewParent() const override {
        LevelController* level = Level();
        return level != nullptr ? level->character_point.Get() : nullptr;
    }
    bool IsPipe(const engine::GameObject& go) const override { return go.GetComponent<HolepipeControl>() != nullptr; }
    void OpenPipe(engine::GameObject& go) const override {
        if (auto pipe = go.GetComponent<HolepipeControl>()) pipe->OpenHolepipe();
    }
    bool IsDoor(const engine::GameObject& go) const override { return go.GetComponent<DoorObject>() != nullptr; }
    bool DoorClosed(const engine::GameObject& go) const override {
        auto door = go.GetComponent<DoorObject>();
        return door != nullptr && door->opened;
    }
    void ActivateDoor(engine::GameObject& go) const override {
        if (auto door = go.GetComponent<DoorObject>()) door->ActivatedDoor();
    }
};

// The same lookup as Level, for the night's controller, with the same rule that the pointer is not
// kept.
GameController* Controller() {
    return GameController::IsInstanceValid() ? GameController::Instance().Get() : nullptr;
}

// Without a controller Started, IsWin and IsLose are all false, so "neither won nor lost" does not
// mean that a night is running; Exists and Started tell that.
class NightController : public MonsterNight::NightView {
public:
    bool Exists() const override { return Controller() != nullptr; }
    // The kind the night looked up at its start; without a night, the profile's.
    GameTool::NightKind Kind() const override {
        // The rules are read only while a controller lives; otherwise the base class answers.
        return Controller() != nullptr ? GameController::Rules().kind : NightView::Kind();
    }
    bool Started() const override {
        GameController* game = Controller();
        return game != nullptr && game->startGame;
    }
    bool IsWin() const override {
        GameController* game = Controller();
        return game != nullptr && game->isWin;
    }
    bool IsLose() const override {
        GameController* game = Controller();
        return game != nullptr && game->isLose;
    }
    GameTool::TypeCharacter PlayerSide() const override {
        GameController* game = Controller();
        return game != nullptr ? game->typeCharacter : GameTool::TypeCharacter::None;
    }
    engine::Ref<GameTool::SingleJoystick> Joystick() const override {
        GameController* game = Controller();
        return game != nullptr ? game->_joystick : engine::Ref<GameTool::SingleJoystick>();
    }
    // The boosters outlive the controller: they are chosen before the night scene starts.
    std::vector<GameTool::SkillNameType> Boosters() const override { return GameController::listSkillAdded; }
    std::optional<float> SecondsLeft() const override {
        // The time comes from the menu, not the controller, so it has its own check. An empty
        // result means there is no countdown to read, which differs from 0 seconds left.
        if (!GamePlayMenu::IsInstanceValid()) return std::nullopt;
        return GamePlayMenu::Instance()->currentTimeCountdown;
    }
    void CheckWin(int side, int count) const override {
        // Without a controller the report is dropped, not kept for later.
        if (GameController* game = Controller()) game->CheckWin(side, count);
    }
};
}  // namespace

// Each view is installed only if its place is still free, so repeated calls change nothing and a
// view put in earlier stays.
void MonsterNightLink::Install() {
    if (!MonsterNight::PreyInstalled()) MonsterNight::InstallPrey(std::make_shared<CrewPrey>());
    if (!MonsterNight::LevelInstalled()) MonsterNight::InstallLevel(std::make_shared<NightLevel>());
    if (!MonsterNight::NightInstalled()) MonsterNight::InstallNight(std::make_shared<NightController>());
}

// Gives one entry per marker in the same order, so indices match those of level.markers. Only
// kind, cell, position and item are passed on; a monster that needs a marker's room or timings
// would need a new field here.
std::vector<Monsters::MonsterMarker> MonsterNightLink::Markers(const LevelData& level) {
    std::vector<Monsters::MonsterMarker> out;
    out.reserve(level.markers.size());
    for (const LevelMarker& m : level.markers) out.push_back({m.kind, m.col, m.row, m.at, m.item});
    return out;
}

}  // namespace Night
