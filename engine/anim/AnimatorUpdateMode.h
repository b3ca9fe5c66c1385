#pragma once
#include <string_view>
#include <utility>

#include "engine/core/EnumNames.h"

namespace engine {

// Which clock drives an animator: scaled game time (stops at time scale 0) or real time.
enum class AnimatorUpdateMode { Normal, UnscaledTime };

template <>
struct EnumTable<AnimatorUpdateMode> {
    static constexpr std::pair<AnimatorUpdateMode, std::string_view> entries[] = {
        {AnimatorUpdateMode::Normal, "Normal"},
        {AnimatorUpdateMode::UnscaledTime, "UnscaledTime"},
    };
};

}  // namespace engine
