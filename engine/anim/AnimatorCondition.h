#pragma once
#include <string_view>
#include <utility>

#include "engine/core/EnumNames.h"

namespace engine {

// Set: a trigger is pending. IsTrue/IsFalse: a bool. The comparisons: an int or a float
// against the threshold.
enum class AnimatorConditionMode { Set, IsTrue, IsFalse, Greater, Less, Equals, NotEquals };

template <>
struct EnumTable<AnimatorConditionMode> {
    static constexpr std::pair<AnimatorConditionMode, std::string_view> entries[] = {
        {AnimatorConditionMode::Set, "set"},
        {AnimatorConditionMode::IsTrue, "true"},
        {AnimatorConditionMode::IsFalse, "false"},
        {AnimatorConditionMode::Greater, "greater"},
        {AnimatorConditionMode::Less, "less"},
        {AnimatorConditionMode::Equals, "equals"},
        {AnimatorConditionMode::NotEquals, "notEquals"},
    };
};

struct AnimatorCondition {
    int parameter = -1;  // index into the controller's parameters
    AnimatorConditionMode mode = AnimatorConditionMode::Set;
    float threshold = 0;
};

}  // namespace engine
