#pragma once
#include <string>
#include <string_view>
#include <utility>

#include "engine/core/EnumNames.h"

namespace engine {

enum class AnimatorParameterType { Trigger, Bool, Int, Float };

template <>
struct EnumTable<AnimatorParameterType> {
    static constexpr std::pair<AnimatorParameterType, std::string_view> entries[] = {
        {AnimatorParameterType::Trigger, "trigger"},
        {AnimatorParameterType::Bool, "bool"},
        {AnimatorParameterType::Int, "int"},
        {AnimatorParameterType::Float, "float"},
    };
};

// A parameter of an animator controller. In the controller the values are the defaults; an
// animator keeps its own copy with the current values. A trigger uses boolValue as "pending".
struct AnimatorParameter {
    std::string name;
    AnimatorParameterType type = AnimatorParameterType::Trigger;
    bool boolValue = false;
    int intValue = 0;
    float floatValue = 0;
};

}  // namespace engine
