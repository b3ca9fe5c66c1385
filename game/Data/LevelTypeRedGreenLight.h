#pragma once
#include <string_view>
#include <utility>

#include "engine/core/EnumNames.h"

namespace GameTool {

// A red-light/green-light level plays its own songs (Normal) or songs drawn at random (Random).
enum class LevelTypeRedGreenLight { Normal = 0, Random = 1 };

}  // namespace GameTool

template <>
struct engine::EnumTable<GameTool::LevelTypeRedGreenLight> {
    using E = GameTool::LevelTypeRedGreenLight;
    static constexpr std::pair<E, std::string_view> entries[] = {{E::Normal, "Normal"}, {E::Random, "Random"}};
};
