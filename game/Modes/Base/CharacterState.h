#pragma once
#include <string_view>
#include <utility>

#include "engine/core/EnumNames.h"

namespace Modes {

// The states of a mode character's state machine (CharacterBase).
#define NC_CHARACTER_STATE_LIST(ENTRY)                                                                    \
    ENTRY(None, 0) ENTRY(Idle, 1) ENTRY(Move, 2) ENTRY(Jump, 3) ENTRY(Hit, 4) ENTRY(Dead, 5) ENTRY(Victory, 6) \
        ENTRY(Lose, 7) ENTRY(Pose, 8) ENTRY(Scare, 9)
NC_ENUM_CLASS(CharacterState, NC_CHARACTER_STATE_LIST);

}  // namespace Modes

NC_ENUM_NAMES(Modes::CharacterState, NC_CHARACTER_STATE_LIST);
