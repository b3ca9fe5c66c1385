#pragma once
#include <memory>
#include <optional>
#include <vector>

#include "Data/Rules/NightKind.h"
#include "Data/Types/BossType.h"
#include "Data/Types/SkillNameType.h"
#include "Data/Types/TypeCharacter.h"
#include "engine/core/Ref.h"
#include "engine/core/Vector2.h"
#include "engine/core/Vector3.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace GameTool {
class SingleJoystick;
}

namespace Monsters {

// The monsters' one view of the night: the prey they hunt, the level they walk, and the night's
// kind, state and win and lose. The night installs the three parts (its crew figures, dolls, level
// and controller do it as they are made) and the monsters only call them; every answer is looked
// up in the night when it is asked.
//
// Prey are opaque handles: the object a monster found in its search box or struck (a crew figure
// or a straw doll), asked about through the queries here. The monsters never hold the crew's own
// types, so a carried victim or a scanned door is kept as its object.
//
// Before the night installs a part (the demo scene, tests without a night) the defaults below
// answer: no prey, no level, a night not started and neither won nor lost, whose kind is the
// profile's CurrentNight.
class MonsterNight {
public:
    enum class PreyKind { None, Crew, Straw };

    // What the monsters ask of a crew figure or a straw doll.
    class PreyView {
    public:
        virtual ~PreyView() = default;
        virtual PreyKind KindOf(const engine::GameObject&) const { return PreyKind::None; }
        // A crew figure that is dead or a doll that was caught.
        virtual bool IsDown(const engine::GameObject&) const { return false; }
        // The player's own crew figure.
        virtual bool IsPlayer(const engine::GameObject&) const { return false; }
        // A crew figure carrying blood (blood night).
        virtual bool CarriesBlood(const engine::GameObject&) const { return false; }
        // Kills a crew figure; a grabbing kind hangs it on `caughtPoint`.
        virtual void Kill(engine::GameObject&, GameTool::BossType, engine::Transform* /*caughtPoint*/) const {}
        // A straw doll struck: it collapses.
        virtual void KnockDown(engine::GameObject&) const {}
        // A crew figure held for a leaping strike, facing away from the side the monster comes from.
        virtual void HoldForCatch(engine::GameObject&, bool /*isRight*/) const {}
        virtual void CaughtIdle(engine::GameObject&) const {}
        virtual void CaughtRun(engine::GameObject&) const {}
        // The victim dropped into a vent pipe: it turns invisible.
        virtual void Vanish(engine::GameObject&) const {}
        virtual void Stun(engine::GameObject&) const {}
    };

    // What the monsters use of the level.
    class LevelView {
    public:
        virtual ~LevelView() = default;
        virtual bool Exists() const { return false; }
        // A path-target marker of the monster's own; null without a level.
        virtual engine::Ref<engine::Transform> NewPathMarker() const { return {}; }
        // A random free cell of the path grid.
        virtual engine::Vector2 RoamingCell() const { return {}; }
        // A random free position of a race room; empty when the level has no such room.
        virtual std::optional<engine::Vector3> RoomCell(int /*room*/) const { return std::nullopt; }
        // The vent pipe nearest to a point (its arrow shown when the player steers a monster);
        // empty when the level has no pipes.
        virtual std::optional<engine::Vector3> NearestPipe(engine::Vector2 /*from*/) const { return std::nullopt; }
        // Hides the arrow of every vent pipe.
        virtual void HidePipeArrows() const {}
        // Where released crew figures are re-parented; null without one.
        virtual engine::Transform* CrewParent() const { return nullptr; }
        virtual bool IsPipe(const engine::GameObject&) const { return false; }
        // Opens a vent pipe for a victim dropping into it.
        virtual void OpenPipe(engine::GameObject&) const {}
        virtual bool IsDoor(const engine::GameObject&) const { return false; }
        // The door stands closed across its passage.
        virtual bool DoorClosed(const engine::GameObject&) const { return false; }
        // A switch scanned: the door opens for a while.
        virtual void ActivateDoor(engine::GameObject&) const {}
    };

    // What the monsters use of the night controller and its HUD.
    class NightView {
    public:
        virtual ~NightView() = default;
        virtual bool Exists() const { return false; }
        // The kind the night plays (a saved night outside the four plays the key night).
        virtual GameTool::NightKind Kind() const;
        // The kind the profile's saved night names; empty when it names none.
        virtual std::optional<GameTool::NightKind> NamedKind() const;
        // The countdown has started.
        virtual bool Started() const { return false; }
        virtual bool IsWin() const { return false; }
        virtual bool IsLose() const { return false; }
        // The side the player plays.
        virtual GameTool::TypeCharacter PlayerSide() const { return GameTool::TypeCharacter::None; }
        // The play screen's joystick, once the HUD has handed it over.
        virtual engine::Ref<GameTool::SingleJoystick> Joystick() const { return {}; }
        // The boosters chosen for this play.
        virtual std::vector<GameTool::SkillNameType> Boosters() const { return {}; }
        // The speed the speed-boost booster adds, the same for the crew and the steered monsters
        // (the profile's crew stats).
        virtual float BoostSpeed() const;
        // The night's remaining seconds; empty without a HUD.
        virtual std::optional<float> SecondsLeft() const { return std::nullopt; }
        // Progress toward a side's win (CheckWin).
        virtual void CheckWin(int /*side*/, int /*count*/) const {}
    };

    static const PreyView& Prey();
    static const LevelView& Level();
    static const NightView& Night();

    // Installing null puts the defaults back.
    static void InstallPrey(std::shared_ptr<const PreyView> prey);
    static void InstallLevel(std::shared_ptr<const LevelView> level);
    static void InstallNight(std::shared_ptr<const NightView> night);
    static bool PreyInstalled();
    static bool LevelInstalled();
    static bool NightInstalled();
};

}  // namespace Monsters
