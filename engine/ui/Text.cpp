/*
 * Lays out the label's text and draws it piece by piece. LayoutFor() keeps one finished block
 * together with a key of the inputs that shaped it, so setters just store values and the next
 * request rebuilds the block when the key differs. Draw() places each line by the alignment, and
 * DrawPiece() converts from canvas units, with y pointing up, to picture positions.
 */
#include "engine/ui/Text.h"

#include <algorithm>
#include <cmath>

#include "engine/core/RectTransform.h"
#include "engine/render/Renderer.h"
#include "engine/ui/UiPainter.h"

namespace engine {

void Text::SetFontSize(int size) {
    // Compared before the size changes. With both at 40, a new size of 24 brings the maximum to
    // 24; a maximum of 60 would stay.
    bool follows = maxSize_ == fontSize_;
    fontSize_ = size > 0 ? size : 1;
    if (follows) SetBestFitSizes(std::min(minSize_, fontSize_), fontSize_);
}

void Text::SetBestFitSizes(int minSize, int maxSize) {
    minSize_ = std::max(1, minSize);
    // The minimum wins over a smaller maximum: 20 and 10 become 20 and 20.
    maxSize_ = std::max(minSize_, maxSize);
}

std::string Text::PlainText() const { return richText_ ? RichText::StripTags(text_) : text_; }

Text::CacheKey Text::KeyFor(float pixelScale) const {
    const RectTransform* rt = GetRectTransform();
    Rect r = rt ? rt->GetRect() : Rect{};
    // Width and height count only where wrapping or best fit uses them, so resizing a label with
    // neither keeps its cached block. A wrap width of 0 means no wrapping.
    return {text_,      fontSize_,  style_,   lineSpacing_, wrap_ ? r.width : 0.f, bestFit_ ? r.width : 0.f,
            bestFit_ ? r.height : 0.f, pixelScale, richText_, bestFit_, minSize_, maxSize_};
}

bool Text::Fits(const RichTextLayout& layout, Vector2 box) {
    constexpr float kSlack = 0.01f;
    return layout.Size().x <= box.x + kSlack && layout.Size().y <= box.y + kSlack;
}

RichTextLayout Text::Build(const CacheKey& key, float sizeScale) const {
    bool bold = key.style == FontStyle::Bold;
    float size = float(key.fontSize);
    auto runs = key.richText ? RichText::Parse(key.text, size, bold) : RichText::Plain(key.text, size, bold);
    return RichTextLayout::Build(runs, size, key.wrapWidth, key.lineSpacing, key.pixelScale, sizeScale);
}

const RichTextLayout& Text::LayoutFor(float pixelScale) const {
    CacheKey key = KeyFor(pixelScale);
    // There is a single cache slot: a call with another pixel scale rebuilds the block, and a
    // reference returned earlier then shows the new one.
    if (cachedKey_ && *cachedKey_ == key) return cached_;
    cachedSizeScale_ = 1;
    if (!key.bestFit) {
        cached_ = Build(key, 1);
    } else {
        // The largest whole size between the bounds whose block fits the rectangle.
        Vector2 box{key.fitWidth, key.fitHeight};
        int lo = key.minSize, hi = key.maxSize;
        float base = float(key.fontSize);
        // The minimum size is built first and untested, so there is a block to draw even when
        // nothing fits.
        RichTextLayout best = Build(key, float(lo) / base);
        while (lo < hi) {
            // Rounding up keeps the search moving: with bounds 10 and 11, mid is 11, whereas
            // rounding down would give 10 and loop forever if that fits.
            int mid = (lo + hi + 1) / 2;
            RichTextLayout l = Build(key, float(mid) / base);
            if (Fits(l, box)) {
                lo = mid;
                best = std::move(l);
            } else {
                hi = mid - 1;
            }
        }
        cachedSizeScale_ = float(lo) / base;
        cached_ = std::move(best);
    }
    cachedKey_ = key;
    return cached_;
}

float Text::PreferredWidth() const {
    bool bold = style_ == FontStyle::Bold;
    float size = float(fontSize_);
    auto runs = richText_ ? RichText::Parse(text_, size, bold) : RichText::Plain(text_, size, bold);
    return RichTextLayout::Build(runs, size, 0, lineSpacing_, 1).Size().x;
}

// Builds directly, which leaves the cached block alone and ignores best fit.
float Text::PreferredHeight() const { return Build(KeyFor(1), 1).Size().y; }

bool Text::Overflows() const {
    const RectTransform* rt = GetRectTransform();
    Rect r = rt ? rt->GetRect() : Rect{};
    return !Fits(LayoutFor(1), {r.width, r.height});
}

float Text::DrawnFontSize() const {
    // Called for its side effect of bringing cachedSizeScale_ up to date.
    LayoutFor(1);
    return float(fontSize_) * cachedSizeScale_;
}

void Text::Draw(UiPainter& painter) const {
    const RectTransform* rt = GetRectTransform();
    Color base = DrawColor(painter.GroupAlpha());
    if (!rt || text_.empty() || base.a <= 0) return;
    float pixelScale = std::fabs(painter.PixelScale(*rt).y);
    if (pixelScale < 1e-4f) return;
    const RichTextLayout& layout = LayoutFor(pixelScale);
    Rect r = rt->GetRect();
    bool clip = bestFit_ && !Fits(layout, {r.width, r.height});
    if (clip) painter.Target().PushClip(painter.PictureBounds(*rt));
    int column = int(alignment_) % 3, band = int(alignment_) / 3;  // 0 left/upper, 1 centre/middle, 2 right/lower
    // In a rectangle 100 high with r.y = 0, a block 40 high has its top at 100, 70 or 40 for bands
    // 0, 1 and 2.
    float blockTop = r.y + r.height - (r.height - layout.Size().y) * 0.5f * float(band);
    for (const auto& line : layout.Lines()) {
        float left = r.x + (r.width - line.width) * 0.5f * float(column);
        float top = blockTop - line.top;
        // Pieces of different sizes share a baseline: in a line with ascent 30, a piece with
        // ascent 20 starts 10 lower.
        for (const auto& piece : line.pieces)
            DrawPiece(painter, piece, {left + piece.x, top - (line.ascent - piece.ascent)}, top - line.ascent,
                      pixelScale, base);
    }
    if (clip) painter.Target().PopClip();
}

void Text::DrawPiece(UiPainter& painter, const RichTextLayout::Piece& piece, Vector2 topLeft, float baseline,
                     float pixelScale, Color base) const {
    const RectTransform& rt = *GetRectTransform();
    Color color = piece.color ? piece.color->WithAlpha(piece.color->a * base.a) : base;
    if (color.a <= 0) return;
    TextDraw d;
    d.position = painter.ToPicture(rt, topLeft);
    d.pixelSize = piece.size * pixelScale;
    d.style = piece.bold ? FontStyle::Bold : FontStyle::Normal;
    d.color = color;
    d.anchor = TextAnchor::UpperLeft;
    d.alignment = TextAlignment::Left;
    d.rotation = rt.Rotation();
    painter.Target().DrawText(piece.text, d);
    if (!piece.strike) return;
    float y = baseline + piece.size * 0.3f;
    // Measured in picture pixels and at least 1: size 40 at scale 0.25 would give 0.7.
    float thickness = std::max(1.f, piece.size * 0.07f * pixelScale);
    painter.Target().DrawLine(painter.ToPicture(rt, {topLeft.x, y}), painter.ToPicture(rt, {topLeft.x + piece.width, y}),
                              thickness, color);
}

}  // namespace engine
