#pragma once
#include <nlohmann/json.hpp>

#include "Data/BossType.h"
#include "Monsters/STATEBOSS_MACHINE.h"
#include "Monsters/STATE_ANIM_BOSS.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace Night {
class CharacterManager;
class DoorObject;
}  // namespace Night

namespace Monsters {

// Base of every night monster. The level keeps the spawned monsters in
// `LevelController::listMonster`; the night controller, the HUD and the result popups reach them
// only through the operations here. The object carries the tag "Boss".
class BossManager : public engine::Behaviour {
public:
    GameTool::BossType typeBoss = GameTool::BossType::None;
    STATE_ANIM_BOSS stateAnim = STATE_ANIM_BOSS::IDLE;
    STATEBOSS_MACHINE state_machine = STATEBOSS_MACHINE::IDLE;
    bool isWalk = false, isRun = false, isAttack = false, isScan = false;
    bool isWin = false, isLose = false, isHole = false, isCarry = false, isStopMove = false;
    int currentMode = 0;
    engine::Ref<Night::CharacterManager> characterCaught;  // the victim being carried
    engine::Ref<Night::DoorObject> doorObj;                // the door whose switch is being scanned

    // The night is lost at time-up: the monsters won. Ignored once won or lost.
    virtual void WinState();
    // The crew won. Ignored once won or lost.
    virtual void LoseState();
    // The player took extra time.
    virtual void MoreTime() {}
    // Listener of PlayerRevive: lets go of the player's figure if carried.
    virtual void CheckCharRevive();

    // For the state dump: "idle", "walk", "run", "attack", "scan", "carry", "win", "lose".
    virtual const char* StateName() const;
    // The monster's entry in the state dump's "night" monster list.
    virtual nlohmann::ordered_json DumpEntry() const;
};

}  // namespace Monsters
