#include "Presentation/Effects/RotateObjectController.h"

#include "engine/core/Transform.h"
#include "engine/time/Time.h"

namespace GameTool {

void RotateObjectController::Start() {
    currentPos = GetTransform()->Position();
    previousPos = currentPos;
}

void RotateObjectController::Update() {
    if (canCheckDirectionRotate) {
        currentPos = GetTransform()->Position();
        // Sideways travel decides; without it, going up counts as right (still or down: not right).
        bool right = currentPos.x != previousPos.x ? currentPos.x > previousPos.x : currentPos.y > previousPos.y;
        previousPos = currentPos;
        if (right != isDirectionRight) isDirectionRight = right;
    }
    float step = engine::Time::DeltaTime() * rotateSpeed;
    GetTransform()->Rotate(isDirectionRight ? -step : step);
}

}  // namespace GameTool
