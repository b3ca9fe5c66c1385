#pragma once
#include <cmath>

#include "engine/core/Mathf.h"
#include "engine/core/Vector3.h"

namespace engine {

// A 2D affine map with a depth offset: x' = a x + c y + tx, y' = b x + d y + ty, z' = z + tz.
struct Affine2D {
    float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0, tz = 0;

    // This map after `o`: (this * o)(p) = this(o(p)).
    Affine2D operator*(const Affine2D& o) const {
        return {a * o.a + c * o.b, b * o.a + d * o.b, a * o.c + c * o.d, b * o.c + d * o.d,
                a * o.tx + c * o.ty + tx, b * o.tx + d * o.ty + ty, tz + o.tz};
    }
    Vector3 Apply(Vector3 p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty, p.z + tz}; }
    Vector3 ApplyVector(Vector3 v) const { return {a * v.x + c * v.y, b * v.x + d * v.y, v.z}; }
    Vector3 Translation() const { return {tx, ty, tz}; }
    // A degenerate map (a zero scale) inverts to the map sending everything to the origin.
    Affine2D Inverse() const {
        float det = a * d - b * c;
        if (std::fabs(det) < 1e-12f) return {0, 0, 0, 0, 0, 0, -tz};
        float ia = d / det, ib = -b / det, ic = -c / det, id = a / det;
        return {ia, ib, ic, id, -(ia * tx + ic * ty), -(ib * tx + id * ty), -tz};
    }
    // Rotation about z in degrees, then scale, then translation.
    static Affine2D Placement(Vector3 position, float degrees, Vector3 scale) {
        float r = degrees * Mathf::Deg2Rad;
        return Placement(position, std::cos(r), std::sin(r), scale);
    }
    // The same from the rotation's cosine and sine.
    static Affine2D Placement(Vector3 position, float cs, float sn, Vector3 scale) {
        return {cs * scale.x, sn * scale.x, -sn * scale.y, cs * scale.y, position.x, position.y, position.z};
    }
};

}  // namespace engine
