#pragma once
#include <string_view>
#include <utility>

#include "engine/core/EnumNames.h"

namespace GameTool {

// The nights, 0-based: the value is the night's row in the map table and its statistics id.
enum class ModeGameType {
    Night1 = 0, Night2 = 1, Night3 = 2, Night4 = 3, Night5 = 4,
    Night6 = 5, Night7 = 6, Night8 = 7, Night9 = 8, Night10 = 9,
};

}  // namespace GameTool

template <>
struct engine::EnumTable<GameTool::ModeGameType> {
    using E = GameTool::ModeGameType;
    static constexpr std::pair<E, std::string_view> entries[] = {
        {E::Night1, "Night1"}, {E::Night2, "Night2"}, {E::Night3, "Night3"}, {E::Night4, "Night4"},
        {E::Night5, "Night5"}, {E::Night6, "Night6"}, {E::Night7, "Night7"}, {E::Night8, "Night8"},
        {E::Night9, "Night9"}, {E::Night10, "Night10"}};
};
