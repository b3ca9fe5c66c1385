/*
 * Holds the win, lose and release transitions the monsters share, and names their state for the
 * dump. Win and lose exclude each other: the first to come sticks and clears the action flags.
 * Neither touches isCarry or the victim.
 */
#include "Monsters/BossManager.h"

#include "Night/Crew/CharacterManager.h"
#include "engine/core/GameObject.h"
#include "Night/Level/LevelController.h"

namespace Monsters {

void BossManager::WinState() {
    if (isWin || isLose) return;
    isWin = true;
    isWalk = isRun = isAttack = isScan = false;
    stateAnim = STATE_ANIM_BOSS::WIN;
    if (Night::LevelController::IsInstanceValid()) Night::LevelController::Instance()->SetStateHolepipe();
}

void BossManager::LoseState() {
    if (isWin || isLose) return;
    isLose = true;
    isWalk = isRun = isAttack = isScan = false;
    stateAnim = STATE_ANIM_BOSS::LOSE;
    if (Night::LevelController::IsInstanceValid()) Night::LevelController::Instance()->SetStateHolepipe();
}

void BossManager::CheckCharRevive() {
    // Only the figure with id_Player 0 is released; any other victim stays carried.
    if (characterCaught == nullptr || characterCaught->id_Player != 0) return;
    // The figure is re-parented before the reference to it is dropped below.
    if (Night::LevelController::IsInstanceValid())
        characterCaught->GetTransform()->SetParent(Night::LevelController::Instance()->character_point.Get());
    characterCaught = {};
    isCarry = false;
    stateAnim = STATE_ANIM_BOSS::IDLE;
}

nlohmann::ordered_json BossManager::DumpEntry() const {
    engine::Vector3 p = GetTransform()->Position();
    return {{"name", GetGameObject()->Name()}, {"kind", std::string(engine::EnumName(typeBoss))},
            {"alive", GetGameObject()->ActiveInHierarchy()}, {"x", p.x}, {"y", p.y}, {"state", StateName()}};
}

// Flags can overlap, so the first match wins: with isCarry and isRun both set the result is
// "carry".
const char* BossManager::StateName() const {
    if (isWin) return "win";
    if (isLose) return "lose";
    if (isCarry) return "carry";
    if (isScan) return "scan";
    if (isAttack) return "attack";
    if (isRun) return "run";
    if (isWalk) return "walk";
    return "idle";
}

}  // namespace Monsters
