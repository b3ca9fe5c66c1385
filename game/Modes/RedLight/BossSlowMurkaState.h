/*
 * One macro list feeds both the enum and its name table, so a new state is added once.
 */
#pragma once
#include "engine/core/EnumNames.h"

namespace Modes {

// The watching doll's cycle.
#define NC_BOSS_SLOW_MURKA_STATE_LIST(ENTRY) ENTRY(None, 0) ENTRY(Idle, 1) ENTRY(Turn, 2) ENTRY(Patrol, 3) ENTRY(TurnBack, 4)
NC_ENUM_CLASS(BossSlowMurkaState, NC_BOSS_SLOW_MURKA_STATE_LIST);

}  // namespace Modes

NC_ENUM_NAMES(Modes::BossSlowMurkaState, NC_BOSS_SLOW_MURKA_STATE_LIST);
