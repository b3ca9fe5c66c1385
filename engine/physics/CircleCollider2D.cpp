/*
 * Keeps a circle collider's radius at 0.0001 or more.
 */
#include "engine/physics/CircleCollider2D.h"

#include <algorithm>

namespace engine {

void CircleCollider2D::SetRadius(float r) {
    radius_ = std::max(r, 0.0001f);
    MarkShapeChanged();
}

}  // namespace engine
