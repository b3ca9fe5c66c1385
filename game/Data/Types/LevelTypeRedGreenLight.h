#pragma once
#include <string_view>
#include <utility>

#include "engine/core/EnumNames.h"

namespace GameTool {

// A red-light/green-light level plays its own songs (Normal) or songs drawn at random (Random).
#define NC_LEVEL_TYPE_RED_GREEN_LIGHT_LIST(ENTRY) \
    ENTRY(Normal, 0) ENTRY(Random, 1)
NC_ENUM_CLASS(LevelTypeRedGreenLight, NC_LEVEL_TYPE_RED_GREEN_LIGHT_LIST);

}  // namespace GameTool

NC_ENUM_NAMES(GameTool::LevelTypeRedGreenLight, NC_LEVEL_TYPE_RED_GREEN_LIGHT_LIST);
