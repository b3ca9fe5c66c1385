/*
 * Builds a capsule collider's outline from a box and two end circles, or from one circle when
 * there is no length left between the ends.
 */
#include "engine/physics/CapsuleCollider2D.h"

#include <algorithm>

namespace engine {

void CapsuleCollider2D::SetSize(Vector2 size) {
    size_ = {std::max(size.x, 0.0001f), std::max(size.y, 0.0001f)};
    MarkShapeChanged();
}

void CapsuleCollider2D::SetDirection(CapsuleDirection2D d) {
    direction_ = d;
    MarkShapeChanged();
}

std::vector<ColliderShape> CapsuleCollider2D::LocalShapes() const {
    bool vertical = direction_ == CapsuleDirection2D::Vertical;
    float across = vertical ? size_.x : size_.y;
    float along = vertical ? size_.y : size_.x;
    float r = across / 2;
    Vector2 o = Offset();
    // Without this, half would be zero or negative. A vertical 2 x 1 gives a circle of radius 0.5.
    if (along <= across) return {ColliderShape::Circle(o, std::min(across, along) / 2)};
    // The circles' radii are part of the length: for a vertical 0.5 x 1, r and half are both 0.25,
    // so the ends reach 0.5 from the centre.
    float half = (along - across) / 2;
    Vector2 axis = vertical ? Vector2{0, half} : Vector2{half, 0};
    Vector2 side = vertical ? Vector2{r, 0} : Vector2{0, r};
    return {
        ColliderShape::Polygon({o - axis - side, o - axis + side, o + axis + side, o + axis - side}),
        ColliderShape::Circle(o + axis, r),
        ColliderShape::Circle(o - axis, r),
    };
}

}  // namespace engine
