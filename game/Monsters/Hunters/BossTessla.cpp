/*
 * Configures a grabber that reaches with its arm and misses more often.
 */
#include "Monsters/Hunters/BossTessla.h"

namespace Monsters {

BossTessla::BossTessla() {
    typeBoss = GameTool::BossType::Tessla;
    currentRoomTarget = 2;
    grab.missChance = 0.35f;
    grab.reachesArm = true;
    grab.sinksVictim = true;
}

}  // namespace Monsters
