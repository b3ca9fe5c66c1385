/*
 * Aims its arm at the target and leaves the victim's sorting order alone.
 */
#include "Monsters/Steered/BossCrateyControl.h"

namespace Monsters {

BossCrateyControl::BossCrateyControl() {
    typeBoss = GameTool::BossType::Cratey;
    control.reachesArm = true;
    control.sinksVictim = false;
    control.ownSide = 4;
}

}  // namespace Monsters
