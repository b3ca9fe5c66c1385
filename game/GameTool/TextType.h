#pragma once
#include <string_view>
#include <utility>

#include "engine/core/EnumNames.h"

namespace GameTool {

// What a counter label shows: the shown coins, the shown diamonds, or the level.
enum class TextType { Coin = 0, Diamond = 1, Level = 2 };

}  // namespace GameTool

template <>
struct engine::EnumTable<GameTool::TextType> {
    using E = GameTool::TextType;
    static constexpr std::pair<E, std::string_view> entries[] = {
        {E::Coin, "Coin"}, {E::Diamond, "Diamond"}, {E::Level, "Level"}};
};
