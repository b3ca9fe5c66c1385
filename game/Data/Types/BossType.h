#pragma once
#include <string_view>
#include <utility>

#include "engine/core/EnumNames.h"

namespace GameTool {

// The monster kinds; the key of the monster table and the killer kind of a defeat.
#define NC_BOSS_TYPE_LIST(ENTRY)                                                                                \
    ENTRY(None, 0) ENTRY(Wobbo, 1) ENTRY(Tessla, 2) ENTRY(Cratey, 3) ENTRY(QuilloBird, 4) ENTRY(KrondoBront, 5) \
    ENTRY(KrondoBrontHand, 6) ENTRY(Sivvy, 7) ENTRY(SlowMurka, 8) ENTRY(Dorvo, 9) ENTRY(Tiggo, 10)
NC_ENUM_CLASS(BossType, NC_BOSS_TYPE_LIST);

}  // namespace GameTool

NC_ENUM_NAMES(GameTool::BossType, NC_BOSS_TYPE_LIST);
