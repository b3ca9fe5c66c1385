#pragma once
#include "engine/physics/Collider2D.h"

namespace engine {

// A closed outline through its points (local space, before the offset), convex or not; a
// concave or long outline is split into convex pieces. Fewer than three points make no shape.
class PolygonCollider2D : public Collider2D {
public:
    PolygonCollider2D();

    const std::vector<Vector2>& Points() const { return points_; }
    void SetPoints(std::vector<Vector2> points);
    // The points in world space through the transform and offset.
    std::vector<Vector2> WorldPoints() const;

    std::vector<ColliderShape> LocalShapes() const override;

private:
    std::vector<Vector2> points_;
};

}  // namespace engine
