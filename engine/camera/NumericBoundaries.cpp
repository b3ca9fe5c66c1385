#include "engine/camera/NumericBoundaries.h"

namespace engine {
namespace {
// Keeps [c - h, c + h] inside [lo, hi] where those limits are in use; a view wider than the
// space between both limits is centred between them.
float ClampAxis(float c, float h, bool useLo, float lo, bool useHi, float hi) {
    if (useLo && useHi && hi - lo < 2 * h) return (lo + hi) / 2;
    if (useLo && c - h < lo) c = lo + h;
    if (useHi && c + h > hi) c = hi - h;
    return c;
}
}  // namespace

Vector2 NumericBoundaries::Clamp(Vector2 desired, Vector2 halfExtents) const {
    if (!useNumericBoundaries || !Enabled()) return desired;
    return {ClampAxis(desired.x, halfExtents.x, useLeftBoundary, leftBoundary, useRightBoundary, rightBoundary),
            ClampAxis(desired.y, halfExtents.y, useBottomBoundary, bottomBoundary, useTopBoundary, topBoundary)};
}

}  // namespace engine
