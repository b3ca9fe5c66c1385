/*
 * Aims its arm at the target and lowers the victim's sorting order.
 */
#include "Monsters/Steered/BossTesslaControl.h"

namespace Monsters {

BossTesslaControl::BossTesslaControl() {
    typeBoss = GameTool::BossType::Tessla;
    control.reachesArm = true;
    control.sinksVictim = true;
    control.ownSide = 3;
}

}  // namespace Monsters
