#pragma once
#include <string_view>
#include <utility>

#include "engine/core/EnumNames.h"

namespace engine {

// Set: a trigger is pending. IsTrue/IsFalse: a bool. The comparisons: an int or a float
// against the threshold.
#define NC_ANIMATOR_CONDITION_MODE_LIST(X)                                                                \
    X(Set, "set") X(IsTrue, "true") X(IsFalse, "false") X(Greater, "greater") X(Less, "less") \
    X(Equals, "equals") X(NotEquals, "notEquals")
NC_ENUM_CLASS_NAMED(AnimatorConditionMode, NC_ANIMATOR_CONDITION_MODE_LIST);

struct AnimatorCondition {
    int parameter = -1;  // index into the controller's parameters
    AnimatorConditionMode mode = AnimatorConditionMode::Set;
    float threshold = 0;
};

}  // namespace engine

NC_ENUM_NAMED_NAMES(engine::AnimatorConditionMode, NC_ANIMATOR_CONDITION_MODE_LIST);
