#pragma once
#include "engine/physics/Collider2D.h"

namespace engine {

// A rectangle centred on the offset, optionally with rounded corners (edge radius).
class BoxCollider2D : public Collider2D {
public:
    Vector2 Size() const { return size_; }
    void SetSize(Vector2 size);
    float EdgeRadius() const { return edgeRadius_; }
    void SetEdgeRadius(float r);

    std::vector<ColliderShape> LocalShapes() const override;

private:
    Vector2 size_{1, 1};
    float edgeRadius_ = 0;
};

}  // namespace engine
