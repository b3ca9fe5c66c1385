/*
 * Computes image layouts as pure arithmetic with no stored state. Fill shapes come out as
 * fractions of a unit square, which lets the caller use the same numbers for positions and texture
 * coordinates. Angles run counter-clockwise from the right, with y upwards.
 */
#include "engine/ui/ImageGeometry.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Mathf.h"

namespace engine {
namespace {
// Where a ray from the centre at `degrees` leaves the unit square.
Vector2 OnBorder(float degrees) {
    float r = degrees * Mathf::Deg2Rad;
    Vector2 d{std::cos(r), std::sin(r)};
    // Stretches the direction until its larger component is 0.5, which puts it on an edge: 45
    // degrees gives (1, 1), 0 degrees (1, 0.5).
    float k = 0.5f / std::max(std::fabs(d.x), std::fabs(d.y));
    return Vector2{0.5f, 0.5f} + d * k;
}
}  // namespace

Rect ImageGeometry::FitAspect(const Rect& rect, Vector2 spriteSize, Vector2 pivot) {
    if (spriteSize.x <= 0 || spriteSize.y <= 0 || rect.width <= 0 || rect.height <= 0) return rect;
    float spriteRatio = spriteSize.x / spriteSize.y;
    float rectRatio = rect.width / rect.height;
    Rect out = rect;
    if (spriteRatio > rectRatio) {
        out.height = rect.width / spriteRatio;
        out.y += (rect.height - out.height) * pivot.y;
    } else {
        // The spare width is shared out by the pivot: a square sprite in a 200 x 100 rectangle
        // becomes 100 wide, moved right by 50 at pivot 0.5.
        out.width = rect.height * spriteRatio;
        out.x += (rect.width - out.width) * pivot.x;
    }
    return out;
}

Rect ImageGeometry::LinearFill(bool horizontal, bool fromEnd, float amount) {
    float a = Mathf::Clamp01(amount);
    float start = fromEnd ? 1 - a : 0;
    return horizontal ? Rect{start, 0, a, 1} : Rect{0, start, 1, a};
}

std::vector<Vector2> ImageGeometry::RadialFan(float amount, int origin, bool clockwise) {
    float a = Mathf::Clamp01(amount);
    if (a <= 0) return {};
    static constexpr float kOriginAngle[4] = {-90, 0, 90, 180};
    float start = kOriginAngle[std::clamp(origin, 0, 3)];
    float sweep = (clockwise ? -360.f : 360.f) * a;
    std::vector<Vector2> fan{{0.5f, 0.5f}, OnBorder(start)};
    // The square's corners lie at 45 + 90k degrees; each one swept over becomes a fan point.
    float step = clockwise ? -90.f : 90.f;
    // First corner past the start in the sweep's direction. Half a clockwise fill from the bottom
    // runs from -90 to -270 and passes -135 and -225, so the fan is the centre, (0.5, 0), (0, 0),
    // (0, 1), (0.5, 1).
    float corner = clockwise ? std::floor((start - 45) / 90) * 90 + 45 : std::ceil((start - 45) / 90) * 90 + 45;
    if (corner == start) corner += step;
    // The comparison is strict because the end point is added below; a sweep ending on a corner
    // would otherwise add it twice.
    for (; clockwise ? corner > start + sweep : corner < start + sweep; corner += step) fan.push_back(OnBorder(corner));
    fan.push_back(OnBorder(start + sweep));
    return fan;
}

// With length 100, borders of 10 pixels, 40 pixels in all and 2 units per pixel, each border
// covers 20 units: position 10 maps to pixel 5, 50 to 20 and 90 to 35.
float ImageGeometry::SlicedToPixel(float position, float length, float lowBorder, float highBorder, float pixels,
                                   float unitsPerPixel) {
    float lo = lowBorder * unitsPerPixel, hi = highBorder * unitsPerPixel;
    if (lo + hi > length && lo + hi > 0) {
        float k = length / (lo + hi);
        lo *= k;
        hi *= k;
    }
    if (position < lo) return lo > 0 ? position / lo * lowBorder : 0;
    if (position > length - hi) return hi > 0 ? pixels - (length - position) / hi * highBorder : pixels;
    float middle = length - lo - hi;
    // The fallback avoids dividing by zero when the borders use up the whole length.
    float t = middle > 0 ? (position - lo) / middle : 0.5f;
    return lowBorder + t * (pixels - lowBorder - highBorder);
}

}  // namespace engine
