#pragma once
#include <string_view>
#include <utility>

#include "engine/core/EnumNames.h"

namespace GameTool {

// Kinds of reward and currency; the value is the kind's row in the item table.
enum class ItemResourceType { None = 0, Coin = 1, Diamond = 2, Skin = 3 };

}  // namespace GameTool

template <>
struct engine::EnumTable<GameTool::ItemResourceType> {
    using E = GameTool::ItemResourceType;
    static constexpr std::pair<E, std::string_view> entries[] = {
        {E::None, "None"}, {E::Coin, "Coin"}, {E::Diamond, "Diamond"}, {E::Skin, "Skin"}};
};
