#pragma once

namespace Monsters {

// The animation state a monster plays now (`BossManager::stateAnim`). Crew bots read it: a monster
// in IDLECARRY or RUNCARRY carries a victim and is not fled from.
enum class STATE_ANIM_BOSS {
    IDLE = 0,
    RUN = 1,
    WALK = 2,
    ATTACKSLIP = 3,
    ATTACKEXACTLY = 4,
    SCAN = 5,
    IDLECARRY = 6,
    RUNCARRY = 7,
    LOSE = 8,
    WIN = 9,
    JUMP = 10,
};

}  // namespace Monsters
