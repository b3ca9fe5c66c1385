#pragma once
#include <string_view>
#include <utility>

#include "engine/core/EnumNames.h"

namespace GameTool {

// What a counter label shows: the shown coins, the shown diamonds, or the level.
#define NC_TEXT_TYPE_LIST(ENTRY)                     \
    ENTRY(Coin, 0) ENTRY(Diamond, 1) ENTRY(Level, 2)
NC_ENUM_CLASS(TextType, NC_TEXT_TYPE_LIST);

}  // namespace GameTool

NC_ENUM_NAMES(GameTool::TextType, NC_TEXT_TYPE_LIST);
