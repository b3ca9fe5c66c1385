/*
 * Stores a collider outline in local space and hands it out with the offset added: as world points
 * through the transform, or untransformed as one polygon shape.
 */
#include "engine/physics/PolygonCollider2D.h"

#include "engine/core/Transform.h"

namespace engine {

// Starts as a unit square around the origin, its corners listed counter-clockwise.
PolygonCollider2D::PolygonCollider2D() : points_{{-0.5f, -0.5f}, {0.5f, -0.5f}, {0.5f, 0.5f}, {-0.5f, 0.5f}} {}

void PolygonCollider2D::SetPoints(std::vector<Vector2> points) {
    points_ = std::move(points);
    MarkShapeChanged();
}

std::vector<Vector2> PolygonCollider2D::WorldPoints() const {
    std::vector<Vector2> out;
    const Transform* t = GetTransform();
    for (auto p : points_) out.push_back(t ? Vector2(t->TransformPoint(p + Offset())) : p + Offset());
    return out;
}

std::vector<ColliderShape> PolygonCollider2D::LocalShapes() const {
    if (points_.size() < 3) return {};
    std::vector<Vector2> pts;
    for (auto p : points_) pts.push_back(p + Offset());
    return {ColliderShape::Polygon(std::move(pts))};
}

}  // namespace engine
