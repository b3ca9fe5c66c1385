/*
 * Keeps the states and their values in one list, so an entry added there reaches both macros
 * below.
 */
#pragma once
#include <string_view>
#include <utility>

#include "engine/core/EnumNames.h"

namespace Monsters {

// The summoned dummy's states.
#define NC_DUMMY_STATE_LIST(ENTRY) ENTRY(None, 0) ENTRY(Idle, 1) ENTRY(Patrol, 2) ENTRY(Chase, 3) ENTRY(Attack, 4) ENTRY(Dead, 5)
NC_ENUM_CLASS(DummyState, NC_DUMMY_STATE_LIST);

}  // namespace Monsters

NC_ENUM_NAMES(Monsters::DummyState, NC_DUMMY_STATE_LIST);
