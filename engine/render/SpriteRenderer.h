#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "engine/core/Color.h"
#include "engine/core/EnumNames.h"
#include "engine/core/Vector2.h"
#include "engine/render/RendererComponent.h"

namespace engine {

class Sprite;

// Draws a sprite from content/sprites.json at its object's placement, tinted by a colour.
// Simple draws the sprite at its own size; Sliced stretches it to Size() keeping its borders.
// Flipping mirrors the sprite about its pivot.
class SpriteRenderer : public RendererComponent {
public:
#define NC_SPRITE_DRAW_MODE_LIST(X) X(Simple) X(Sliced)
    NC_ENUM_CLASS(DrawMode, NC_SPRITE_DRAW_MODE_LIST);

    const std::string& SpriteName() const { return spriteName_; }
    // By name; an empty name draws nothing, a name the table lacks draws the placeholder.
    void SetSprite(const std::string& name);
    std::shared_ptr<const Sprite> GetSprite() const;

    Color GetColor() const { return color_; }
    void SetColor(Color c) { color_ = c; }
    bool FlipX() const { return flipX_; }
    void SetFlipX(bool v) { flipX_ = v; }
    bool FlipY() const { return flipY_; }
    void SetFlipY(bool v) { flipY_ = v; }
    DrawMode GetDrawMode() const { return drawMode_; }
    void SetDrawMode(DrawMode mode) { drawMode_ = mode; }
    // World size of a sliced draw; the sprite's own size until set.
    Vector2 Size() const;
    void SetSize(Vector2 size) { size_ = size; }

    Rect Bounds() const override;
    void Draw(Renderer& renderer, const Camera& camera) const override;

private:
    Vector2 DrawnSize(const Sprite& sprite) const;
    Vector2 DrawnPivot(const Sprite& sprite, bool flipX, bool flipY) const;

    std::string spriteName_;
    mutable std::shared_ptr<const Sprite> sprite_;
    mutable uint64_t spriteGeneration_ = 0;
    Color color_ = Color::White();
    bool flipX_ = false, flipY_ = false;
    DrawMode drawMode_ = DrawMode::Simple;
    std::optional<Vector2> size_;
};

}  // namespace engine

NC_ENUM_NAMES(engine::SpriteRenderer::DrawMode, NC_SPRITE_DRAW_MODE_LIST);
