/*
 * Tests UI rectangles for contact through upright boxes in world space. Both tests first reduce a
 * rectangle to the smallest and largest x and y of its corners, so a rotated piece counts with its
 * larger enclosing box, and touching edges count as contact.
 */
#include "Tasks/Frame/TaskRects.h"

#include <algorithm>

namespace Tasks::Rects {

using namespace engine;

namespace {
struct Bounds {
    float minX, minY, maxX, maxY;
};
Bounds Of(const RectTransform& rect) {
    Vector3 c[4];
    rect.GetWorldCorners(c);
    Bounds b{c[0].x, c[0].y, c[0].x, c[0].y};
    for (const Vector3& p : c) {
        b.minX = std::min(b.minX, p.x), b.maxX = std::max(b.maxX, p.x);
        b.minY = std::min(b.minY, p.y), b.maxY = std::max(b.maxY, p.y);
    }
    return b;
}
}  // namespace

bool Overlap(const RectTransform& a, const RectTransform& b) {
    Bounds p = Of(a), q = Of(b);
    return p.minX <= q.maxX && q.minX <= p.maxX && p.minY <= q.maxY && q.minY <= p.maxY;
}

bool TouchesCircle(const RectTransform& rect, Vector3 centre, float radius) {
    Bounds b = Of(rect);
    // Clamping gives the box point nearest the centre; a centre inside the box gives distance 0.
    float dx = centre.x - std::clamp(centre.x, b.minX, b.maxX);
    float dy = centre.y - std::clamp(centre.y, b.minY, b.maxY);
    return dx * dx + dy * dy <= radius * radius;
}

}  // namespace Tasks::Rects
