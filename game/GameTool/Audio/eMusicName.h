#pragma once
#include <string_view>
#include <utility>

#include "engine/core/EnumNames.h"

namespace GameTool {

// The music tracks, by the names of their rows in the audio table.
#define NC_MUSIC_NAME_LIST(ENTRY)                                                                          \
    ENTRY(None, 0) ENTRY(BgMenu, 1) ENTRY(BgGameplay, 2) ENTRY(BgGameplayMode1, 3) ENTRY(BgGameplayMode2, 4) \
    ENTRY(BgGameplayMode3, 5) ENTRY(BgGameplayMode4, 6) ENTRY(BgGameplayMode5, 7) ENTRY(BgGameplayMode6, 8)
NC_ENUM_CLASS(eMusicName, NC_MUSIC_NAME_LIST);

}  // namespace GameTool

NC_ENUM_NAMES(GameTool::eMusicName, NC_MUSIC_NAME_LIST);
