/*
 * Strikes without moving an arm target and lowers the victim's sorting order.
 */
#include "Monsters/Steered/BossWobboControl.h"

namespace Monsters {

BossWobboControl::BossWobboControl() {
    typeBoss = GameTool::BossType::Wobbo;
    control.reachesArm = false;
    control.sinksVictim = true;
    control.ownSide = 2;
}

}  // namespace Monsters
