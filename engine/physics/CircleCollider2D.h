#pragma once
#include "engine/physics/Collider2D.h"

namespace engine {

// A circle around the offset; the radius grows with the larger of the object's scale axes.
class CircleCollider2D : public Collider2D {
public:
    float Radius() const { return radius_; }
    void SetRadius(float r);

    std::vector<ColliderShape> LocalShapes() const override { return {ColliderShape::Circle(Offset(), radius_)}; }

private:
    float radius_ = 0.5f;
};

}  // namespace engine
