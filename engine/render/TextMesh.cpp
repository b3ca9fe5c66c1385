/*
 * Measures text at its font size, scales the result to world units for the bounds, and sends the
 * text to the renderer at its on-screen size. Setters that affect layout drop the cached
 * measurement, which is made again on demand.
 */
#include "engine/render/TextMesh.h"

#include <cmath>

#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/Fonts.h"
#include "engine/render/Renderer.h"

namespace engine {

void TextMesh::SetText(std::string text) {
    if (text == text_) return;
    text_ = std::move(text);
    measured_.reset();
}

void TextMesh::SetFontSize(int size) {
    // Clamped before the comparison, so passing 0 when the size is already 1 keeps the
    // measurement.
    size = size > 0 ? size : 1;
    if (size == fontSize_) return;
    fontSize_ = size;
    measured_.reset();
}

void TextMesh::SetFontStyle(FontStyle style) {
    if (style == style_) return;
    style_ = style;
    measured_.reset();
}

void TextMesh::SetLineSpacing(float spacing) {
    if (spacing == lineSpacing_) return;
    lineSpacing_ = spacing;
    measured_.reset();
}

Vector2 TextMesh::Measured() const {
    if (!measured_) {
        measured_ = Fonts::Measure(text_, float(fontSize_), style_, lineSpacing_);
        ++measureCount_;
    }
    return *measured_;
}

Rect TextMesh::Bounds() const {
    if (text_.empty()) return {};
    Vector2 px = Measured();
    Vector2 size = px * (characterSize_ / kPixelsPerUnit);
    // The anchor's number splits into column and band: 5 gives column 2, band 1. For a 2 by 1 text
    // that makes left -2 and top 0.5, so the box spans -0.5 to 0.5 vertically.
    int column = int(anchor_) % 3, band = int(anchor_) / 3;
    float left = -size.x * 0.5f * float(column), top = size.y * 0.5f * float(band);
    return WorldBox({left, top - size.y, size.x, size.y});
}

void TextMesh::Draw(Renderer& renderer, const Camera& camera) const {
    const Transform* t = GetTransform();
    if (!t || text_.empty()) return;
    TextDraw d;
    d.position = camera.WorldToScreenPoint(t->Position());
    d.pixelSize = float(fontSize_) * characterSize_ / kPixelsPerUnit * std::fabs(t->LossyScale().y) * camera.PixelsPerUnit();
    d.style = style_;
    d.color = color_;
    d.anchor = anchor_;
    d.alignment = alignment_;
    d.lineSpacing = lineSpacing_;
    d.rotation = t->Rotation();
    // Text below half a pixel is skipped.
    if (d.pixelSize >= 0.5f) renderer.DrawText(text_, d);
}

}  // namespace engine
