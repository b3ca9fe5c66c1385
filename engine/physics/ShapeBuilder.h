#pragma once
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Vector2.h"
#include "engine/physics/ColliderShape.h"

class b2Shape;

namespace engine {

// Turns collider outline pieces into Box2D shapes in a body's frame. Circles keep their centre
// and scale their radius; polygons become one convex shape when they can (at most eight corners,
// convex), else ear-clipped triangles. Degenerate pieces (no area) are left out.
class ShapeBuilder {
public:
    using MapPoint = std::function<Vector2(Vector2)>;

    static std::vector<std::unique_ptr<b2Shape>> Build(const std::vector<ColliderShape>& pieces, const MapPoint& toBody,
                                                       float radiusScale);
    // Triangles (index triples) covering a simple polygon of either winding.
    static std::vector<int> Triangulate(const std::vector<Vector2>& polygon);
    static float SignedArea(const std::vector<Vector2>& polygon);
    static bool IsConvex(const std::vector<Vector2>& polygon);
};

}  // namespace engine
