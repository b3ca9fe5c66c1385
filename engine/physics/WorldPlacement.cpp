/*
 * Folds a transform's local values up its parent chain into one planar placement, and compares two
 * such placements for exact equality.
 */
#include "engine/physics/WorldPlacement.h"

#include <cmath>

#include "engine/core/Transform.h"

namespace engine {

WorldPlacement WorldPlacement::Of(const Transform& t) {
    Vector3 lp = t.LocalPosition();
    Vector3 ls = t.LocalScale();
    WorldPlacement w{{lp.x, lp.y}, t.LocalRotation(), {ls.x, ls.y}};
    for (const Transform* p = t.Parent(); p; p = p->Parent()) {
        // Each parent scales first, then rotates, then translates. A child at (2,0) under a parent
        // at (5,0) turned 90 degrees with scale 1 goes to (0,2), then (5,2).
        Vector3 ps = p->LocalScale();
        Vector2 v{w.position.x * ps.x, w.position.y * ps.y};
        float r = p->LocalRotation();
        if (r != 0) {
            float a = r * 3.14159265358979f / 180.f, c = std::cos(a), s = std::sin(a);
            v = {v.x * c - v.y * s, v.x * s + v.y * c};
        }
        Vector3 pp = p->LocalPosition();
        w.position = {v.x + pp.x, v.y + pp.y};
        w.rotation += r;
        w.scale = {w.scale.x * ps.x, w.scale.y * ps.y};
    }
    return w;
}

bool WorldPlacement::SameAs(const WorldPlacement& o) const {
    // Both sides come from Of() on the same local values when nothing moved: exact comparison.
    return position == o.position && rotation == o.rotation && scale == o.scale;
}

}  // namespace engine
