/*
 * Finds where the ray from the screen centre toward a target meets a padded border, and draws a
 * sprite there turned along the ray. Placement is worked out again on each draw, so nothing is
 * kept between frames.
 */
#include "engine/render/OffScreenTargetArrow.h"

#include <algorithm>
#include <cmath>

#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpriteLibrary.h"

namespace engine {

OffScreenTargetArrow::OffScreenTargetArrow() { SetSortingLayerName("UI"); }

Vector3 OffScreenTargetArrow::TargetPosition() const {
    if (Transform* t = target.Get()) return t->Position();
    return GetTransform() ? GetTransform()->Position() : Vector3{};
}

bool OffScreenTargetArrow::IsTargetOnScreen() const {
    const Camera* cam = Camera::Main();
    return cam && cam->WorldRect().Contains(TargetPosition());
}

bool OffScreenTargetArrow::ArrowPlacement(const Camera& camera, Vector2& at, float& angle) const {
    if (camera.WorldRect().Contains(TargetPosition())) return false;
    float w = float(camera.PixelWidth()), h = float(camera.PixelHeight());
    Vector2 centre{w / 2, h / 2};
    Vector2 d = Vector2(camera.WorldToScreenPoint(TargetPosition())) - centre;
    if (d.x == 0 && d.y == 0) return false;
    // Along the ray from the centre to the target, up to the padded screen edge.
    float hx = std::max(w / 2 - padding, 1.f), hy = std::max(h / 2 - padding, 1.f);
    // The nearer border limits the ray. At 800 x 600 with padding 48, hx is 352 and hy 252; for d
    // = (704, 100), k is min(0.5, 2.52), so the arrow sits 352 right of the centre and 50 up. An
    // axis with no offset sets no limit.
    float k = std::min(d.x != 0 ? hx / std::fabs(d.x) : 1e9f, d.y != 0 ? hy / std::fabs(d.y) : 1e9f);
    at = centre + d * std::min(k, 1.f);
    // atan2 counts from +x, but the sprite points up: a target to the right gives -90.
    angle = std::atan2(d.y, d.x) * 180.f / 3.14159265f - 90;
    return true;
}

Rect OffScreenTargetArrow::Bounds() const {
    // Drawn in screen space: always in view of the camera that tests it.
    const Camera* cam = Camera::Main();
    return cam ? cam->WorldRect() : Rect{};
}

void OffScreenTargetArrow::Draw(Renderer& renderer, const Camera& camera) const {
    Vector2 at;
    float angle = 0;
    if (!ArrowPlacement(camera, at, angle)) return;
    auto sprite = SpriteLibrary::Get(offScreenSprite);
    if (!sprite) return;
    SpriteDraw d;
    d.rect = {at.x - size / 2, at.y - size / 2, size, size};
    d.color = color;
    d.rotation = angle;
    renderer.DrawSprite(*sprite, d);
}

}  // namespace engine
