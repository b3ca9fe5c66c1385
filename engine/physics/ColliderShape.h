#pragma once
#include <vector>

#include "engine/core/Vector2.h"

namespace engine {

// One piece of a collider's outline in the collider's local space (offset included): a circle, or
// a polygon of three or more points in order (any winding, convex or not).
struct ColliderShape {
    enum class Kind { Circle, Polygon };
    Kind kind = Kind::Circle;
    Vector2 centre;
    float radius = 0;
    std::vector<Vector2> points;

    static ColliderShape Circle(Vector2 centre, float radius) { return {Kind::Circle, centre, radius, {}}; }
    static ColliderShape Polygon(std::vector<Vector2> points) { return {Kind::Polygon, {}, 0, std::move(points)}; }
};

}  // namespace engine
