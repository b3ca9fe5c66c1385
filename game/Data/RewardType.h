#pragma once
#include <string_view>
#include <utility>

#include "engine/core/EnumNames.h"

namespace GameTool {

// What a reward row gives, and what a price is paid in.
enum class RewardType { None = 0, Skin = 1, Item = 2 };
enum class CurrencyType { None = 0, Coin = 1, Diamond = 2 };

}  // namespace GameTool

template <>
struct engine::EnumTable<GameTool::RewardType> {
    using E = GameTool::RewardType;
    static constexpr std::pair<E, std::string_view> entries[] = {{E::None, "None"}, {E::Skin, "Skin"}, {E::Item, "Item"}};
};

template <>
struct engine::EnumTable<GameTool::CurrencyType> {
    using E = GameTool::CurrencyType;
    static constexpr std::pair<E, std::string_view> entries[] = {
        {E::None, "None"}, {E::Coin, "Coin"}, {E::Diamond, "Diamond"}};
};
