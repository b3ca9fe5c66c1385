/*
 * Resolves a sprite name to a cached sprite and turns the object's transform, flips and draw mode
 * into one screen-space draw. The cache is refreshed lazily whenever the library's generation
 * differs from the stored one, so Size, Bounds and Draw share the same lookup.
 */
#include "engine/render/SpriteRenderer.h"

#include <cmath>

#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteLibrary.h"

namespace engine {

void SpriteRenderer::SetSprite(const std::string& name) {
    if (name == spriteName_) return;
    spriteName_ = name;
    sprite_.reset();
    // The library's counter starts at 1, so 0 forces a lookup at the next use.
    spriteGeneration_ = 0;
}

std::shared_ptr<const Sprite> SpriteRenderer::GetSprite() const {
    if (spriteGeneration_ != SpriteLibrary::Generation()) {
        sprite_ = SpriteLibrary::Get(spriteName_);
        // Read after Get, because Get may load the table and raise the counter; an earlier value
        // would cause a second lookup.
        spriteGeneration_ = SpriteLibrary::Generation();
    }
    return sprite_;
}

Vector2 SpriteRenderer::Size() const {
    if (size_) return *size_;
    auto sprite = GetSprite();
    return sprite ? sprite->WorldSize() : Vector2{};
}

Vector2 SpriteRenderer::DrawnSize(const Sprite& sprite) const {
    return drawMode_ == DrawMode::Sliced ? Size() : sprite.WorldSize();
}

Vector2 SpriteRenderer::DrawnPivot(const Sprite& sprite, bool flipX, bool flipY) const {
    Vector2 p = sprite.Pivot();
    // Mirroring moves the pivot to the other side: 0.25 becomes 0.75.
    return {flipX ? 1 - p.x : p.x, flipY ? 1 - p.y : p.y};
}

Rect SpriteRenderer::Bounds() const {
    auto sprite = GetSprite();
    if (!sprite) return {};
    Vector2 size = DrawnSize(*sprite);
    Vector2 pivot = DrawnPivot(*sprite, flipX_, flipY_);
    return WorldBox({-pivot.x * size.x, -pivot.y * size.y, size.x, size.y});
}

void SpriteRenderer::Draw(Renderer& renderer, const Camera& camera) const {
    auto sprite = GetSprite();
    const Transform* t = GetTransform();
    if (!sprite || !t) return;
    Vector3 scale = t->LossyScale();
    // A negative scale mirrors like a flip does.
    bool flipX = flipX_ != (scale.x < 0), flipY = flipY_ != (scale.y < 0);
    float ppu = camera.PixelsPerUnit();
    Vector2 size = DrawnSize(*sprite);
    // Signs were used up by the flips, so sizes take magnitudes: 2 units at scale -1.5 and 50
    // pixels per unit give 150.
    float w = size.x * std::fabs(scale.x) * ppu, h = size.y * std::fabs(scale.y) * ppu;
    Vector2 pivot = DrawnPivot(*sprite, flipX, flipY);
    Vector3 at = camera.WorldToScreenPoint(t->Position());
    SpriteDraw d;
    d.rect = {at.x - pivot.x * w, at.y - pivot.y * h, w, h};
    d.color = color_;
    d.flipX = flipX;
    d.flipY = flipY;
    d.rotation = t->Rotation();
    d.pivot = pivot;
    // Screen pixels per sprite pixel for the borders. The smaller axis scale is used: camera 50,
    // scales 2 and 3, sprite 100 give 50 * 2 / 100 = 1.
    if (drawMode_ == DrawMode::Sliced)
        d.sliceScale = ppu * std::min(std::fabs(scale.x), std::fabs(scale.y)) / sprite->PixelsPerUnit();
    renderer.DrawSprite(*sprite, d);
}

}  // namespace engine
