/*
 * Adds the killing blow to the base chaser: the base handles the event first, then "attack" kills
 * the held runner and plays the sound of the boss's kind.
 */
#include "Modes/Runner/BossBlueRunModeController.h"

#include "Modes/Runner/CharacterRunModeBase.h"

namespace Modes {

using GameTool::BossType;
using GameTool::eSoundName;

void BossBlueRunModeController::HandleAnimationStateEvent(const std::string& eventName) {
    BossRunModeBase::HandleAnimationStateEvent(eventName);
    // The held runner may already be cleared by OnPlayerDead; the blow is then skipped.
    if (eventName != "attack" || characterCatch == nullptr) return;
    characterCatch->Dead(bossRunDeadType);
    switch (bossType) {
        case BossType::QuilloBird: Sound(eSoundName::BossQuilloBirdAttackRunMode); break;
        case BossType::KrondoBront: Sound(eSoundName::BossPunch); break;
        case BossType::Sivvy: Sound(eSoundName::BossSivvyAttackRunMode); break;
        case BossType::Tiggo: Sound(eSoundName::BossTiggoAttackRunMode); break;
        default: break;
    }
}

}  // namespace Modes
