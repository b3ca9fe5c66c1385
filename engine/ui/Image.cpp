/*
 * Draws a sprite or plain rectangle in one of three ways and decides whether a touch lands on a
 * solid enough pixel. Draw settles colour and covered rectangle first, then sends partial fills to
 * DrawFilled and the rest to a single quad or sprite draw. Hit-testing uses the same DrawnRect and
 * border scale, then maps the point back to a sprite pixel, so changes to the drawn layout must
 * keep both directions in step.
 */
#include "engine/ui/Image.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Mathf.h"
#include "engine/core/RectTransform.h"
#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/ImageGeometry.h"
#include "engine/ui/UiPainter.h"

namespace engine {
namespace {
Vector2 PixelSize(const Sprite& s) { return {float(s.Width()), float(s.Height())}; }

Rect Part(const Rect& r, const Rect& fraction) {
    return {r.x + fraction.x * r.width, r.y + fraction.y * r.height, fraction.width * r.width, fraction.height * r.height};
}
}  // namespace

// NaN and infinities become 0, since clamping alone would not reliably remove a NaN.
void Image::SetFillAmount(float amount) { fillAmount_ = std::isfinite(amount) ? Mathf::Clamp01(amount) : 0.f; }

void Image::SetNativeSize() {
    auto sprite = GetSprite();
    RectTransform* rt = GetRectTransform();
    if (!sprite || !rt) return;
    float unitsPerPixel = CanvasScaler::kReferencePixelsPerUnit / sprite->PixelsPerUnit();
    // With the anchors brought together, the size delta is the whole size and no longer an
    // addition to the parent's stretch.
    rt->SetAnchorMax(rt->AnchorMin());
    rt->SetSizeDelta(PixelSize(*sprite) * unitsPerPixel);
}

Rect Image::DrawnRect(const Sprite* sprite) const {
    const RectTransform* rt = GetRectTransform();
    Rect r = rt ? rt->GetRect() : Rect{};
    if (sprite && preserveAspect_ && type_ != Type::Sliced) return ImageGeometry::FitAspect(r, PixelSize(*sprite), rt->Pivot());
    return r;
}

float Image::BorderUnitsPerPixel(const Sprite& sprite) const {
    return CanvasScaler::kReferencePixelsPerUnit / sprite.PixelsPerUnit() / ppuMultiplier_;
}

void Image::Draw(UiPainter& painter) const {
    const RectTransform* rt = GetRectTransform();
    Color color = DrawColor(painter.GroupAlpha());
    if (!rt || color.a <= 0) return;
    auto sprite = GetSprite();
    Rect rect = DrawnRect(sprite.get());
    // A full fill falls through to the ordinary draw below, which needs no cropping.
    if (type_ == Type::Filled && fillAmount_ < 1) return DrawFilled(painter, sprite.get(), rect, color);
    if (!sprite) return painter.FillQuad(*rt, rect, color);
    SpriteDraw d = painter.Place(*rt, rect);
    d.color = color;
    if (type_ == Type::Sliced && !sprite->Border().IsZero()) {
        Vector2 k = painter.PixelScale(*rt);
        // sliceScale is a single number, so the two axis scales are averaged; fabs keeps a
        // mirrored axis from cancelling the other, as -2 and 2 give 2, not 0.
        d.sliceScale = BorderUnitsPerPixel(*sprite) * (std::fabs(k.x) + std::fabs(k.y)) * 0.5f;
    }
    painter.Target().DrawSprite(*sprite, d);
}

// Relies on Draw having checked that the rect transform exists.
void Image::DrawFilled(UiPainter& painter, const Sprite* sprite, const Rect& rect, Color color) const {
    const RectTransform& rt = *GetRectTransform();
    if (fillAmount_ <= 0) return;
    if (fillMethod_ != FillMethod::Radial360) {
        bool horizontal = fillMethod_ == FillMethod::Horizontal;
        Rect part = ImageGeometry::LinearFill(horizontal, fillOrigin_ == 1, fillAmount_);
        if (!sprite) return painter.FillQuad(rt, Part(rect, part), color);
        SpriteDraw d = painter.Place(rt, Part(rect, part));
        d.color = color;
        // The same fractions crop both rectangle and texture, so the sprite is uncovered, not
        // squeezed: 0.25 from the right draws the last quarter of each.
        d.uv = part;
        return painter.Target().DrawSprite(*sprite, d);
    }
    std::vector<Vector2> fan = ImageGeometry::RadialFan(fillAmount_, fillOrigin_, fillClockwise_);
    std::vector<Vertex> vertices;
    std::vector<int> indices;
    for (Vector2 f : fan) {
        Vector2 local{rect.x + f.x * rect.width, rect.y + f.y * rect.height};
        vertices.push_back({painter.ToPicture(rt, local), color, f});
    }
    // Triangles share the centre, point 0: a five-point fan gives 0-1-2, 0-2-3 and 0-3-4.
    for (int i = 1; i + 1 < int(fan.size()); ++i) indices.insert(indices.end(), {0, i, i + 1});
    painter.Target().DrawGeometry(sprite, vertices, indices);
}

// Returns pixels counted from the bottom-left. It divides by the drawn size, so the caller must
// reject empty rectangles first.
Vector2 Image::SpritePixelAt(const Sprite& sprite, const Rect& drawn, Vector2 local) const {
    Vector2 size = PixelSize(sprite);
    Vector2 at = local - drawn.Min();
    if (type_ == Type::Sliced && !sprite.Border().IsZero()) {
        const SpriteBorder& b = sprite.Border();
        float k = BorderUnitsPerPixel(sprite);
        return {ImageGeometry::SlicedToPixel(at.x, drawn.width, b.left, b.right, size.x, k),
                ImageGeometry::SlicedToPixel(at.y, drawn.height, b.bottom, b.top, size.y, k)};
    }
    return {at.x / drawn.width * size.x, at.y / drawn.height * size.y};
}

bool Image::IsRaycastLocationValid(Vector2 world) const {
    if (alphaHitThreshold_ <= 0) return true;
    // Pixel alpha is at most 1, so a higher threshold can never be reached.
    if (alphaHitThreshold_ > 1) return false;
    auto sprite = GetSprite();
    const RectTransform* rt = GetRectTransform();
    if (!sprite || !rt || sprite->Width() <= 0 || sprite->Height() <= 0) return true;
    Rect drawn = DrawnRect(sprite.get());
    Vector3 p = rt->InverseTransformPoint({world.x, world.y, 0});
    Vector2 local{p.x, p.y};
    // Also turns away touches in the margins left when the aspect is kept.
    if (!drawn.Contains(local) || drawn.width <= 0 || drawn.height <= 0) return false;
    Vector2 px = SpritePixelAt(*sprite, drawn, local);
    int w = sprite->Width(), h = sprite->Height();
    int x = std::clamp(int(px.x), 0, w - 1);
    // The clamp matters on the edges, where px.y can equal h and give row -1. With h = 10, px.y =
    // 0.5 is row 9.
    int row = std::clamp(h - 1 - int(px.y), 0, h - 1);  // pixel rows run from the top
    const auto& pixels = sprite->Pixels();
    // Four bytes per pixel, alpha last.
    size_t index = (size_t(row) * size_t(w) + size_t(x)) * 4 + 3;
    if (index >= pixels.size()) return true;
    // At a threshold of 0.5, alpha 128 (0.502) takes the touch and 127 (0.498) does not.
    return float(pixels[index]) / 255.f >= alphaHitThreshold_;
}

}  // namespace engine
