#pragma once
#include <string>

namespace engine {

struct AnimatorState {
    std::string name;
    int clip = -1;  // index into the controller's clips; -1: a state without motion
    float speed = 1;
};

}  // namespace engine
