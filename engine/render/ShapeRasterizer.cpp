/*
 * Works out the signed distance from each pixel centre to a shape's edge and turns it into
 * coverage, so an edge that crosses a pixel gets partial alpha. Geometry lives in a y-up box with
 * its origin at the bottom left, while the bytes are written from the top row down. A source with
 * layers goes to Composite, which blends them in list order; otherwise one shape is painted with
 * its colour and outline. Both paths share ShapeDistance and write straight, not premultiplied,
 * alpha.
 */
#include "engine/render/ShapeRasterizer.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Mathf.h"
#include "engine/core/Vector2.h"

namespace engine {
namespace {
// The box is shrunk by the radius, measured, then grown back, which rounds the corners. With half
// 10 x 10 and radius 4, the point (10, 10) gives q = (4, 4), so it lies 5.66 - 4 = 1.66 pixels
// outside.
float BoxDistance(Vector2 p, Vector2 half, float radius) {
    Vector2 q{std::fabs(p.x) - half.x + radius, std::fabs(p.y) - half.y + radius};
    Vector2 outside{std::max(q.x, 0.f), std::max(q.y, 0.f)};
    return outside.Magnitude() + std::min(std::max(q.x, q.y), 0.f) - radius;
}

float EllipseDistance(Vector2 p, Vector2 half) {
    // The result is exact for a circle only: with half 20 x 10, the point (22, 0) gives (1.1 - 1)
    // * 10 = 1 although it is 2 pixels out. A flat box answers "far outside", which also avoids
    // dividing by zero.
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
    return ShapeDistance(s.shape.value_or(SpriteShape::Rectangle), {float(s.width), float(s.height)}, s.radius,
                         s.thickness, x, y);
}

float ShapeRasterizer::ShapeDistance(SpriteShape shape, Vector2 size, float radius, float thickness, float x, float y) {
    float w = size.x, h = size.y;
    Vector2 half{w / 2, h / 2};
    Vector2 p{x - half.x, y - half.y};
    switch (shape) {
        case SpriteShape::Rectangle:
            return BoxDistance(p, half, 0);
        case SpriteShape::RoundedRectangle:
            return BoxDistance(p, half, Mathf::Clamp(radius, 0, std::min(half.x, half.y)));
        case SpriteShape::Circle:
            return EllipseDistance(p, half);
        case SpriteShape::Ring: {
            float band = Mathf::Clamp(thickness, 1, std::min(half.x, half.y));
            // The band lies inside the outer edge: with band 4, ellipse distances 0 and -4 both
            // become 0, and the middle at -2 stays -2.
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
            // The smaller distance joins the two parts. At h = 100 the shaft reaches up to y = 0.5
            // while the neck is at -5, so they overlap without a seam.
            return std::min(ConvexDistance(p, head, 3), shaft);
        }
    }
    return 1e9f;
}

std::vector<uint8_t> ShapeRasterizer::Rasterize(const SpriteSource& s) {
    int w = std::max(1, s.width), h = std::max(1, s.height);
    std::vector<uint8_t> pixels(size_t(w) * size_t(h) * 4);
    if (!s.layers.empty()) {
        Composite(s.layers, w, h, pixels);
        return pixels;
    }
    for (int row = 0; row < h; ++row) {
        float y = float(h - row) - 0.5f;  // rows run from the top; shape space is y up
        for (int col = 0; col < w; ++col) {
            float d = Distance(s, float(col) + 0.5f, y);
            // Coverage fades over one pixel centred on the edge: d = -0.5 is full, 0 is half and
            // 0.5 is none.
            float outer = Mathf::Clamp01(0.5f - d);
            Color c = s.color;
            if (s.outlineWidth > 0) {
                // The outline takes its width from inside the shape: at width 2, d = -1 is pure
                // outline and d = -3 pure fill.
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

void ShapeRasterizer::Composite(const std::vector<SpriteLayer>& layers, int w, int h, std::vector<uint8_t>& pixels) {
    std::vector<Color> premultiplied(size_t(w) * size_t(h), Color{0, 0, 0, 0});
    for (const SpriteLayer& layer : layers) {
        // The pixel is turned backwards into the layer's frame, so a positive rotation shows the
        // layer turned counter-clockwise.
        float turn = -layer.rotation * Mathf::Deg2Rad;
        float c = std::cos(turn), sn = std::sin(turn);
        for (int row = 0; row < h; ++row) {
            float y = float(h - row) - 0.5f - layer.centre.y;
            for (int col = 0; col < w; ++col) {
                float x = float(col) + 0.5f - layer.centre.x;
                // The pixel in the layer's own box, unturned.
                float lx = x * c - y * sn + layer.size.x / 2, ly = x * sn + y * c + layer.size.y / 2;
                // Growing moves the edge outwards on all sides, and the outline below is measured
                // from that grown edge.
                float d = ShapeDistance(layer.shape, layer.size, layer.radius, layer.thickness, lx, ly) - layer.grow;
                float cover = Mathf::Clamp01(0.5f - d);
                if (cover <= 0) continue;
                Color paint = layer.color;
                if (layer.outlineWidth > 0)
                    paint = Color::Lerp(layer.outlineColor, layer.color, Mathf::Clamp01(0.5f - (d + layer.outlineWidth)));
                float a = paint.a * cover;
                Color& dst = premultiplied[size_t(row) * size_t(w) + size_t(col)];
                // The layer goes over what is already there; premultiplied colour keeps the sum
                // right on half-transparent pixels. Two half-covered opaque layers give alpha 0.5
                // + 0.5 * 0.5 = 0.75.
                dst = {paint.r * a + dst.r * (1 - a), paint.g * a + dst.g * (1 - a), paint.b * a + dst.b * (1 - a),
                       a + dst.a * (1 - a)};
            }
        }
    }
    for (size_t i = 0; i < premultiplied.size(); ++i) {
        const Color& p = premultiplied[i];
        // Divides the alpha back out for the straight-alpha result; untouched pixels have alpha 0
        // and become transparent black.
        float inv = p.a > 0 ? 1.f / p.a : 0.f;
        pixels[i * 4 + 0] = ToByte(p.r * inv);
        pixels[i * 4 + 1] = ToByte(p.g * inv);
        pixels[i * 4 + 2] = ToByte(p.b * inv);
        pixels[i * 4 + 3] = ToByte(p.a);
    }
}

}  // namespace engine
