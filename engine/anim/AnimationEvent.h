#pragma once
#include <string>

#include "engine/core/Behaviour.h"

namespace engine {

// A call by name at a time of a clip, delivered to every behaviour of the animator's object.
struct AnimationEvent {
    float time = 0;
    std::string method;
    MethodArg argument;
};

}  // namespace engine
