/*
 * Configures a grabber with GrabDef's default values and the first race room.
 */
#include "Monsters/Hunters/BossWobbo.h"

namespace Monsters {

BossWobbo::BossWobbo() {
    typeBoss = GameTool::BossType::Wobbo;
    currentRoomTarget = 1;
    grab.missChance = 0.2f;
    grab.reachesArm = false;
    grab.sinksVictim = true;
}

}  // namespace Monsters
