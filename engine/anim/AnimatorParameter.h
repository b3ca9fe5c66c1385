#pragma once
#include <string>
#include <string_view>
#include <utility>

#include "engine/core/EnumNames.h"

namespace engine {

#define NC_ANIMATOR_PARAMETER_TYPE_LIST(X) X(Trigger, "trigger") X(Bool, "bool") X(Int, "int") X(Float, "float")
NC_ENUM_CLASS_NAMED(AnimatorParameterType, NC_ANIMATOR_PARAMETER_TYPE_LIST);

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

NC_ENUM_NAMED_NAMES(engine::AnimatorParameterType, NC_ANIMATOR_PARAMETER_TYPE_LIST);
