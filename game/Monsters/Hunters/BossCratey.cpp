/*
 * Sets up a grabber that misses about 35 in 100 crew grabs and moves its arm point.
 */
#include "Monsters/Hunters/BossCratey.h"

namespace Monsters {

BossCratey::BossCratey() {
    typeBoss = GameTool::BossType::Cratey;
    currentRoomTarget = 3;
    grab.missChance = 0.35f;
    grab.reachesArm = true;
    grab.sinksVictim = false;
}

}  // namespace Monsters
