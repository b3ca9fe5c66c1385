#pragma once
#include "engine/core/Ref.h"
#include "engine/core/Vector2.h"

namespace engine {

class Collider2D;

// One hit of a cast or ray: the collider, where it was touched, the surface normal there, how far
// along the cast (distance in world units, fraction of the cast length) and, for shape casts,
// where the cast shape's centre was at the touch. False when nothing was hit.
struct RaycastHit2D {
    Ref<Collider2D> collider;
    Vector2 point;
    Vector2 normal;
    Vector2 centroid;
    float distance = 0;
    float fraction = 0;

    explicit operator bool() const { return collider != nullptr; }
};

}  // namespace engine
