#pragma once

namespace Night {

// The animation state a crew figure is in, as its animation-state machine reports it through
// CharacterManager::StartAnimEvent.
enum class STATE_ANIM_CHARACTER {
    IDLE = 0,
    RUN = 1,
    IDLECARRY = 2,
    RUNCARRY = 3,
    DEAD = 4,
    WIN = 5,
    LOSE = 6,
    CAUGHTIDLE = 7,
    CAUGHTRUN = 8,
    STUNNED = 9,
    DEADBIRD = 10,
    DEADPUNCH = 11,
};

}  // namespace Night
