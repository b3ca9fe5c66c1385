#pragma once
#include <string_view>
#include <utility>

#include "engine/core/EnumNames.h"

namespace GameTool {

// The axis a 2D look is measured from: Y the up axis, X (any other value) the right axis.
enum class EDirection { X = 0, Y = 1 };

}  // namespace GameTool

template <>
struct engine::EnumTable<GameTool::EDirection> {
    using E = GameTool::EDirection;
    static constexpr std::pair<E, std::string_view> entries[] = {{E::X, "X"}, {E::Y, "Y"}};
};
