#pragma once
#include <string_view>
#include <utility>

#include "engine/core/EnumNames.h"

namespace GameTool {

// What a reward or a price is paid in.
enum class ItemResourceType { None = 0, Coin = 1, Diamond = 2, Skin = 3 };

}  // namespace GameTool

template <>
struct engine::EnumTable<GameTool::ItemResourceType> {
    using E = GameTool::ItemResourceType;
    static constexpr std::pair<E, std::string_view> entries[] = {
        {E::None, "None"}, {E::Coin, "Coin"}, {E::Diamond, "Diamond"}, {E::Skin, "Skin"}};
};
