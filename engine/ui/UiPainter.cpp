/*
 * Maps local rectangles to picture pixels in two steps: the transform takes a point to world
 * (canvas) units, then the scale factor takes it to pixels. Place builds on this for sprites, and
 * FillQuad uses Place when unrotated or maps the corners one by one when rotated.
 */
#include "engine/ui/UiPainter.h"

#include <algorithm>
#include <cmath>

#include "engine/core/RectTransform.h"
#include "engine/render/Renderer.h"

namespace engine {

Vector2 UiPainter::ToPicture(const Transform& t, Vector2 local) const {
    Vector3 w = t.TransformPoint({local.x, local.y, 0});
    return Vector2{w.x, w.y} * scaleFactor_;
}

Vector2 UiPainter::PixelScale(const Transform& t) const {
    Vector3 s = t.LossyScale();
    return Vector2{s.x, s.y} * scaleFactor_;
}

bool UiPainter::IsAxisAligned(const Transform& t) {
    // fmod keeps the sign and can stop just short of a full turn, so 359.9995 and -360 both count
    // as unrotated. A half turn does not.
    float r = std::fmod(t.Rotation(), 360.f);
    return std::fabs(r) < 1e-3f || std::fabs(std::fabs(r) - 360.f) < 1e-3f;
}

SpriteDraw UiPainter::Place(const Transform& t, const Rect& local) const {
    SpriteDraw d;
    Vector2 origin = ToPicture(t, {0, 0});
    Vector2 k = PixelScale(t);
    // With a mirrored scale the far edge becomes the lower one, hence the min. For k.x = -2, x =
    // 10 and width = 5 the edges are -20 and -30, so x0 is -30, w is 10 and the pivot comes out as
    // 3.
    float x0 = std::min(k.x * local.x, k.x * (local.x + local.width));
    float y0 = std::min(k.y * local.y, k.y * (local.y + local.height));
    float w = std::fabs(k.x) * local.width, h = std::fabs(k.y) * local.height;
    d.rect = {origin.x + x0, origin.y + y0, w, h};
    d.flipX = k.x < 0;
    d.flipY = k.y < 0;
    d.rotation = t.Rotation();
    // Rotation turns about the transform's origin, which may lie outside the rectangle.
    d.pivot = {w > 0 ? -x0 / w : 0.5f, h > 0 ? -y0 / h : 0.5f};
    return d;
}

void UiPainter::FillQuad(const Transform& t, const Rect& local, Color color) const {
    if (local.width <= 0 || local.height <= 0 || color.a <= 0) return;
    if (IsAxisAligned(t)) {
        renderer_.FillRect(Place(t, local).rect, color);
        return;
    }
    Vector2 corners[4] = {local.Min(), {local.x, local.y + local.height}, local.Max(), {local.x + local.width, local.y}};
    std::vector<Vertex> v;
    for (Vector2 c : corners) v.push_back({ToPicture(t, c), color, {}});
    // Corners run around the outline, so the two triangles share the diagonal from Min to Max.
    renderer_.DrawGeometry(nullptr, v, {0, 1, 2, 0, 2, 3});
}

Rect UiPainter::PictureBounds(const RectTransform& rect) const {
    Rect w = WorldBounds(rect);
    return {w.x * scaleFactor_, w.y * scaleFactor_, w.width * scaleFactor_, w.height * scaleFactor_};
}

// A rotated rectangle gets a larger box than itself: a 100 unit square turned by 45 degrees yields
// about 141 x 141.
Rect UiPainter::WorldBounds(const RectTransform& rect) {
    Vector3 c[4];
    rect.GetWorldCorners(c);
    float x0 = c[0].x, x1 = c[0].x, y0 = c[0].y, y1 = c[0].y;
    for (auto& p : c) {
        x0 = std::min(x0, p.x);
        x1 = std::max(x1, p.x);
        y0 = std::min(y0, p.y);
        y1 = std::max(y1, p.y);
    }
    return {x0, y0, x1 - x0, y1 - y0};
}

}  // namespace engine
