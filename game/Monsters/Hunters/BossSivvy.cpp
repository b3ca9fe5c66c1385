#include "Monsters/Hunters/BossSivvy.h"

namespace Monsters {

BossSivvy::BossSivvy() {
    typeBoss = GameTool::BossType::Sivvy;
    kill.runSound = GameTool::eSoundName::BossSivvyAppear;
    kill.killSound = GameTool::eSoundName::SivvyKill;
    kill.loseSound = GameTool::eSoundName::SivvyLose;
    kill.hitWindow = {3, 2};
}

// The blow's sound follows the kind the template gives it.
void BossSivvy::PlayBlowSound() {
    if (typeBoss == GameTool::BossType::KrondoBront) PlaySound(GameTool::eSoundName::BossKrondoBrontAttackRunMode);
    else if (typeBoss == GameTool::BossType::Sivvy) PlaySound(GameTool::eSoundName::BossSivvyAttackRunMode);
}

}  // namespace Monsters
