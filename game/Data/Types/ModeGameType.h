#pragma once
#include <string_view>
#include <utility>

#include "engine/core/EnumNames.h"

namespace GameTool {

// The nights, 0-based: the value is the night's row in the map table and its statistics id.
#define NC_MODE_GAME_TYPE_LIST(ENTRY)                                                                     \
    ENTRY(Night1, 0) ENTRY(Night2, 1) ENTRY(Night3, 2) ENTRY(Night4, 3) ENTRY(Night5, 4) ENTRY(Night6, 5) \
    ENTRY(Night7, 6) ENTRY(Night8, 7) ENTRY(Night9, 8) ENTRY(Night10, 9)
NC_ENUM_CLASS(ModeGameType, NC_MODE_GAME_TYPE_LIST);

}  // namespace GameTool

NC_ENUM_NAMES(GameTool::ModeGameType, NC_MODE_GAME_TYPE_LIST);
