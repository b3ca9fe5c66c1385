#pragma once
#include <string_view>
#include <utility>

#include "engine/core/EnumNames.h"

namespace GameTool {

// The four nights of the night scene. The value is what the profile saves as CurrentNight, the
// night's row in the map table and its statistics id; game code names the kind, never the number.
#define NC_NIGHT_KIND_LIST(ENTRY) ENTRY(Keys, 0) ENTRY(Tasks, 1) ENTRY(Blood, 2) ENTRY(Race, 3)
NC_ENUM_CLASS(NightKind, NC_NIGHT_KIND_LIST);

}  // namespace GameTool

NC_ENUM_NAMES(GameTool::NightKind, NC_NIGHT_KIND_LIST);
