/*
 * Sets up a kill-in-place monster with its own run and blow sounds; the strike itself is
 * inherited.
 */
#include "Monsters/Hunters/BossQuilloBird.h"

namespace Monsters {

BossQuilloBird::BossQuilloBird() {
    typeBoss = GameTool::BossType::QuilloBird;
    kill.runSound = GameTool::eSoundName::BossQuilloBirdAppear;
    kill.hitWindow = {2.5f, 1.2f};
}

void BossQuilloBird::PlayBlowSound() { PlaySound(GameTool::eSoundName::BossQuilloBirdAttackRunMode); }

}  // namespace Monsters
