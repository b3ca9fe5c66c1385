#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Vector2.h"

namespace engine {

// Limits of the camera view in world units: the follow keeps each enabled edge of the view
// (centre +- half the view size) inside its boundary.
class NumericBoundaries : public Behaviour {
public:
    bool useNumericBoundaries = true;
    bool useTopBoundary = false, useBottomBoundary = false, useLeftBoundary = false, useRightBoundary = false;
    float topBoundary = 0, bottomBoundary = 0, leftBoundary = 0, rightBoundary = 0;

    // The centre the camera may take when it wants `desired` with a view of `halfExtents`.
    Vector2 Clamp(Vector2 desired, Vector2 halfExtents) const;
};

}  // namespace engine
