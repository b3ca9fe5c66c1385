/*
 * Numbers the background tracks and pairs each number with its text, so a track can be chosen by
 * enum in code and by name or number in content.
 */
#pragma once
#include <string_view>
#include <utility>

#include "engine/core/EnumNames.h"

namespace GameTool {

// The music tracks, by the names of their rows in the audio table.
enum class eMusicName {
    None = 0, BgMenu = 1, BgGameplay = 2, BgGameplayMode1 = 3, BgGameplayMode2 = 4, BgGameplayMode3 = 5,
    BgGameplayMode4 = 6, BgGameplayMode5 = 7, BgGameplayMode6 = 8,
};

}  // namespace GameTool

template <>
struct engine::EnumTable<GameTool::eMusicName> {
    using E = GameTool::eMusicName;
    // The mode tracks run without gaps, mode n having value n + 2: BgGameplayMode1 is 3 and
    // BgGameplayMode6 is 8.
    static constexpr std::pair<E, std::string_view> entries[] = {
        {E::None, "None"}, {E::BgMenu, "BgMenu"}, {E::BgGameplay, "BgGameplay"},
        {E::BgGameplayMode1, "BgGameplayMode1"}, {E::BgGameplayMode2, "BgGameplayMode2"},
        {E::BgGameplayMode3, "BgGameplayMode3"}, {E::BgGameplayMode4, "BgGameplayMode4"},
        {E::BgGameplayMode5, "BgGameplayMode5"}, {E::BgGameplayMode6, "BgGameplayMode6"}};
};
