#pragma once

namespace Monsters {

// Movement state of a path-following monster (`BossManager::state_machine`).
enum class STATEBOSS_MACHINE {
    IDLE = 0,
    WALK = 1,
    RUN = 2,
    ATTACKSLIP = 3,
    ATTACKEXACTLY = 4,
    IDLECARRY = 5,
    RUNCARRY = 6,
};

}  // namespace Monsters
