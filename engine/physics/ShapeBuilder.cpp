/*
 * Maps collider pieces into a body's frame and turns them into Box2D shapes. Build makes a circle
 * directly, and sends a polygon to Convex whole when IsConvex accepts it and it has few enough
 * corners; otherwise Triangulate cuts it and the triangles go to Convex. Points are mapped before
 * these tests, so winding and convexity are judged on the mapped outline, even if the mapping
 * mirrors it. No state is kept between calls.
 */
#include "engine/physics/ShapeBuilder.h"

#include <box2d/b2_circle_shape.h>
#include <box2d/b2_polygon_shape.h>

#include <cmath>

namespace engine {
namespace {
constexpr float kMinArea = 1e-5f;

// Twice the signed area of triangle o, a, b: positive when b lies left of the line from o to a.
// With o (0,0), a (1,0), b (0,1) it is 1.
float Cross(Vector2 o, Vector2 a, Vector2 b) { return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x); }

// Needs a, b, c counterclockwise. A point on an edge counts as inside.
bool InTriangle(Vector2 p, Vector2 a, Vector2 b, Vector2 c) {
    return Cross(a, b, p) >= 0 && Cross(b, c, p) >= 0 && Cross(c, a, p) >= 0;
}

std::unique_ptr<b2Shape> Convex(const std::vector<Vector2>& pts, float radius) {
    // Checked before Set, because Box2D asserts on polygons it finds degenerate.
    if (pts.size() < 3 || std::fabs(ShapeBuilder::SignedArea(pts)) < kMinArea) return nullptr;
    std::vector<b2Vec2> v;
    for (auto p : pts) v.emplace_back(p.x, p.y);
    auto shape = std::make_unique<b2PolygonShape>();
    shape->Set(v.data(), int32(v.size()));
    if (shape->m_count < 3) return nullptr;
    // Box2D's own polygon skin stays, and the piece's rounding is added to it.
    shape->m_radius = b2_polygonRadius + radius;
    return shape;
}
}  // namespace

// Shoelace sum, positive for counterclockwise corners. The unit square from (0,0) by (1,0) and
// (1,1) to (0,1) adds 0 + 1 + 1 + 0, which halves to 1.
float ShapeBuilder::SignedArea(const std::vector<Vector2>& polygon) {
    float a = 0;
    for (size_t i = 0, n = polygon.size(); i < n; ++i) {
        Vector2 p = polygon[i], q = polygon[(i + 1) % n];
        a += p.x * q.y - q.x * p.y;
    }
    return a / 2;
}

bool ShapeBuilder::IsConvex(const std::vector<Vector2>& polygon) {
    size_t n = polygon.size();
    if (n < 3) return false;
    float sign = 0;
    for (size_t i = 0; i < n; ++i) {
        float c = Cross(polygon[i], polygon[(i + 1) % n], polygon[(i + 2) % n]);
        // Nearly straight corners have no reliable turn direction, so they neither set nor break
        // the common sign.
        if (std::fabs(c) < 1e-7f) continue;
        if (sign == 0) sign = c;
        else if ((c > 0) != (sign > 0)) return false;
    }
    return sign != 0;
}

std::vector<int> ShapeBuilder::Triangulate(const std::vector<Vector2>& polygon) {
    std::vector<int> out;
    int n = int(polygon.size());
    if (n < 3) return out;
    std::vector<int> idx(size_t(n), 0);
    bool ccw = SignedArea(polygon) > 0;
    // The ear tests below expect counterclockwise order, so a clockwise outline is walked
    // backwards: four corners become 3, 2, 1, 0.
    for (int i = 0; i < n; ++i) idx[size_t(i)] = ccw ? i : n - 1 - i;
    int guard = 0;
    while (idx.size() > 3 && guard++ < n * n) {
        bool clipped = false;
        for (size_t i = 0; i < idx.size(); ++i) {
            int a = idx[(i + idx.size() - 1) % idx.size()], b = idx[i], c = idx[(i + 1) % idx.size()];
            // A reflex or flat corner cannot be an ear.
            if (Cross(polygon[size_t(a)], polygon[size_t(b)], polygon[size_t(c)]) <= 0) continue;
            bool empty = true;
            for (int k : idx)
                if (k != a && k != b && k != c &&
                    InTriangle(polygon[size_t(k)], polygon[size_t(a)], polygon[size_t(b)], polygon[size_t(c)])) {
                    empty = false;
                    break;
                }
            if (!empty) continue;
            out.insert(out.end(), {a, b, c});
            // Corner b is cut off and its neighbours now meet, so the search starts again on the
            // smaller outline.
            idx.erase(idx.begin() + long(i));
            clipped = true;
            break;
        }
        if (!clipped) break;  // not a simple polygon: keep what was clipped
    }
    if (idx.size() == 3) out.insert(out.end(), {idx[0], idx[1], idx[2]});
    return out;
}

std::vector<std::unique_ptr<b2Shape>> ShapeBuilder::Build(const std::vector<ColliderShape>& pieces, const MapPoint& toBody,
                                                          float radiusScale) {
    std::vector<std::unique_ptr<b2Shape>> out;
    for (auto& piece : pieces) {
        if (piece.kind == ColliderShape::Kind::Circle) {
            auto circle = std::make_unique<b2CircleShape>();
            Vector2 c = toBody(piece.centre);
            circle->m_p.Set(c.x, c.y);
            // The floor keeps a circle of zero radius as a tiny shape.
            circle->m_radius = std::max(piece.radius * radiusScale, 0.0001f);
            out.push_back(std::move(circle));
            continue;
        }
        std::vector<Vector2> pts;
        for (auto p : piece.points) pts.push_back(toBody(p));
        float radius = piece.radius * radiusScale;
        if (pts.size() <= size_t(b2_maxPolygonVertices) && IsConvex(pts)) {
            if (auto s = Convex(pts, radius)) out.push_back(std::move(s));
            continue;
        }
        auto tris = Triangulate(pts);
        // Each triple of indices is one triangle; Convex returns null for slivers, which are
        // skipped.
        for (size_t i = 0; i + 2 < tris.size(); i += 3)
            if (auto s = Convex({pts[size_t(tris[i])], pts[size_t(tris[i + 1])], pts[size_t(tris[i + 2])]}, radius))
                out.push_back(std::move(s));
    }
    return out;
}

}  // namespace engine
