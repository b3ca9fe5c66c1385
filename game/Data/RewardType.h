#pragma once
#include <string_view>
#include <utility>

#include "engine/core/EnumNames.h"

namespace GameTool {

// The kind of a reward card or wheel slot.
enum class RewardType { None = 0, Skin = 1, Item = 2 };

}  // namespace GameTool

template <>
struct engine::EnumTable<GameTool::RewardType> {
    using E = GameTool::RewardType;
    static constexpr std::pair<E, std::string_view> entries[] = {{E::None, "None"}, {E::Skin, "Skin"}, {E::Item, "Item"}};
};
