/*
 * Builds a box collider's outline as one four-corner polygon around the offset; setters clamp
 * their input and flag the shape for a rebuild.
 */
#include "engine/physics/BoxCollider2D.h"

#include <algorithm>

namespace engine {

void BoxCollider2D::SetSize(Vector2 size) {
    // The small floor keeps a zero or negative size from collapsing the polygon.
    size_ = {std::max(size.x, 0.0001f), std::max(size.y, 0.0001f)};
    MarkShapeChanged();
}

void BoxCollider2D::SetEdgeRadius(float r) {
    edgeRadius_ = std::max(r, 0.f);
    MarkShapeChanged();
}

std::vector<ColliderShape> BoxCollider2D::LocalShapes() const {
    Vector2 h = size_ / 2, o = Offset();
    // Size 2 x 1 at offset (0, 0) gives corners from (-1, -0.5) to (1, 0.5).
    std::vector<ColliderShape> shapes{
        ColliderShape::Polygon({{o.x - h.x, o.y - h.y}, {o.x + h.x, o.y - h.y}, {o.x + h.x, o.y + h.y}, {o.x - h.x, o.y + h.y}})};
    if (edgeRadius_ > 0) shapes.front().radius = edgeRadius_;
    return shapes;
}

}  // namespace engine
