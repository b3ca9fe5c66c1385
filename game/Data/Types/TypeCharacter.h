#pragma once
#include <string_view>
#include <utility>

#include "engine/core/EnumNames.h"

namespace GameTool {

// What a figure in a night is: a crew figure or one of the monster kinds.
#define NC_TYPE_CHARACTER_LIST(ENTRY)                                                                        \
    ENTRY(None, 0) ENTRY(Crewling, 1) ENTRY(WobboMonster, 2) ENTRY(TesslaMonster, 3) ENTRY(CrateyMonster, 4) \
    ENTRY(QuilloBird, 5) ENTRY(KrondoBront, 6) ENTRY(KrondoBrontHand, 7) ENTRY(Sivvy, 8) ENTRY(SlowMurka, 9) \
    ENTRY(Dorvo, 10) ENTRY(Tiggo, 11)
NC_ENUM_CLASS(TypeCharacter, NC_TYPE_CHARACTER_LIST);

}  // namespace GameTool

NC_ENUM_NAMES(GameTool::TypeCharacter, NC_TYPE_CHARACTER_LIST);
