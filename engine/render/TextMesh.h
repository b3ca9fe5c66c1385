#pragma once
#include <optional>
#include <string>

#include "engine/core/Color.h"
#include "engine/render/RenderTypes.h"
#include "engine/render/RendererComponent.h"

namespace engine {

// Text drawn in the world at its object's placement, sorted with the sprites. The font size is
// the em height in pixels at 100 pixels per world unit, times the character size; the text is
// rasterised at the size it appears on screen, so it stays sharp at any camera size.
// The measured block is kept until the text, font style, font size or line spacing changes.
class TextMesh : public RendererComponent {
public:
    static constexpr float kPixelsPerUnit = 100;

    const std::string& Text() const { return text_; }
    void SetText(std::string text);
    int FontSize() const { return fontSize_; }
    void SetFontSize(int size);
    float CharacterSize() const { return characterSize_; }
    void SetCharacterSize(float size) { characterSize_ = size; }
    FontStyle GetFontStyle() const { return style_; }
    void SetFontStyle(FontStyle style);
    Color GetColor() const { return color_; }
    void SetColor(Color c) { color_ = c; }
    TextAnchor Anchor() const { return anchor_; }
    void SetAnchor(TextAnchor anchor) { anchor_ = anchor; }
    TextAlignment Alignment() const { return alignment_; }
    void SetAlignment(TextAlignment alignment) { alignment_ = alignment; }
    float LineSpacing() const { return lineSpacing_; }
    void SetLineSpacing(float spacing);

    Rect Bounds() const override;
    void Draw(Renderer& renderer, const Camera& camera) const override;
    // How many times this text has been measured.
    int MeasureCount() const { return measureCount_; }

private:
    // The block's size in pixels at the font size, measured once per change.
    Vector2 Measured() const;

    std::string text_;
    int fontSize_ = 50;
    float characterSize_ = 1;
    FontStyle style_ = FontStyle::Normal;
    Color color_ = Color::White();
    TextAnchor anchor_ = TextAnchor::MiddleCenter;
    TextAlignment alignment_ = TextAlignment::Center;
    float lineSpacing_ = 1;
    mutable std::optional<Vector2> measured_;
    mutable int measureCount_ = 0;
};

}  // namespace engine
