#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Vector2.h"

namespace GameTool {

// Spins its object about z, clockwise while the object travels right (or, without sideways
// travel, up) and counter-clockwise otherwise, like a wheel rolling along.
class RotateObjectController : public engine::Behaviour {
public:
    float rotateSpeed = 1;  // degrees per second
    bool canCheckDirectionRotate = true;
    bool isDirectionRight = false;
    engine::Vector2 currentPos{};
    engine::Vector2 previousPos{};

protected:
    void Start() override;
    void Update() override;
};

}  // namespace GameTool
