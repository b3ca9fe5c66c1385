#include "engine/render/ShapeRasterizer.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Mathf.h"
#include "engine/core/Vector2.h"

namespace engine {
namespace {
float BoxDistance(Vector2 p, Vector2 half, float radius) {
    Vector2 q{std::fabs(p.x) - half.x + radius, std::fabs(p.y) - half.y + radius};
    Vector2 outside{std::max(q.x, 0.f), std::max(q.y, 0.f)};
    return outside.Magnitude() + std::min(std::max(q.x, q.y), 0.f) - radius;
}

float EllipseDistance(Vector2 p, Vector2 half) {
    float k = std::min(half.x, half.y);
    if (k <= 0) return 1e9f;
    Vector2 n{p.x / half.x, p.y / half.y};
    return (n.Magnitude() - 1.f) * k;
}

// Distance to a convex polygon given counter-clockwise: the largest distance to an edge line.
// Exact inside; a slight under-estimate near outside corners, which only softens the last pixel.
float ConvexDistance(Vector2 p, const Vector2* v, int n) {
    float d = -1e9f;
    for (int i = 0; i < n; ++i) {
        Vector2 a = v[i], b = v[(i + 1) % n];
        Vector2 e = (b - a).Normalized();
        Vector2 outward{e.y, -e.x};
        d = std::max(d, Vector2::Dot(p - a, outward));
    }
    return d;
}
// Rounds half away from zero like lround, for values already in 0..1.
uint8_t ToByte(float v) { return uint8_t(int(Mathf::Clamp01(v) * 255 + 0.5f)); }
}  // namespace

float ShapeRasterizer::Distance(const SpriteSource& s, float x, float y) {
    float w = float(s.width), h = float(s.height);
    Vector2 half{w / 2, h / 2};
    Vector2 p{x - half.x, y - half.y};
    switch (s.shape.value_or(SpriteShape::Rectangle)) {
        case SpriteShape::Rectangle:
            return BoxDistance(p, half, 0);
        case SpriteShape::RoundedRectangle:
            return BoxDistance(p, half, Mathf::Clamp(s.radius, 0, std::min(half.x, half.y)));
        case SpriteShape::Circle:
            return EllipseDistance(p, half);
        case SpriteShape::Ring: {
            float band = Mathf::Clamp(s.thickness, 1, std::min(half.x, half.y));
            return std::fabs(EllipseDistance(p, half) + band / 2) - band / 2;
        }
        case SpriteShape::Triangle: {
            const Vector2 v[3] = {{-half.x, -half.y}, {half.x, -half.y}, {0, half.y}};
            return ConvexDistance(p, v, 3);
        }
        case SpriteShape::Arrow: {
            // A head over the top 55% and a shaft 40% wide below it.
            float neck = -half.y + h * 0.45f;
            const Vector2 head[3] = {{-half.x, neck}, {half.x, neck}, {0, half.y}};
            float shaft = BoxDistance({p.x, p.y - (-half.y + h * 0.25f)}, {w * 0.2f, h * 0.25f + 0.5f}, 0);
            return std::min(ConvexDistance(p, head, 3), shaft);
        }
    }
    return 1e9f;
}

std::vector<uint8_t> ShapeRasterizer::Rasterize(const SpriteSource& s) {
    int w = std::max(1, s.width), h = std::max(1, s.height);
    std::vector<uint8_t> pixels(size_t(w) * size_t(h) * 4);
    for (int row = 0; row < h; ++row) {
        float y = float(h - row) - 0.5f;  // rows run from the top; shape space is y up
        for (int col = 0; col < w; ++col) {
            float d = Distance(s, float(col) + 0.5f, y);
            float outer = Mathf::Clamp01(0.5f - d);
            Color c = s.color;
            if (s.outlineWidth > 0) {
                float inner = Mathf::Clamp01(0.5f - (d + s.outlineWidth));
                c = Color::Lerp(s.outlineColor, s.color, inner);
            }
            uint8_t* px = &pixels[(size_t(row) * size_t(w) + size_t(col)) * 4];
            px[0] = ToByte(c.r);
            px[1] = ToByte(c.g);
            px[2] = ToByte(c.b);
            px[3] = ToByte(c.a * outer);
        }
    }
    return pixels;
}

}  // namespace engine
