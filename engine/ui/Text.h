#pragma once
#include <optional>
#include <string>

#include "engine/render/RenderTypes.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RichTextLayout.h"

namespace engine {

// A label: text in the rect transform, placed by the alignment (which corner, edge or centre of
// the rectangle the block and each of its lines hold to), in the game's font at FontSize()
// canvas units, with rich-text tags (see RichText) unless switched off. Long lines wrap at the
// rectangle's width unless wrapping is off. Best fit picks the largest size between the minimum
// and maximum whose block fits the rectangle in both width and height (a word longer than the
// width shrinks the text too); a best-fit text that does not fit even at its minimum is clipped
// to its rectangle, so it never spills over its neighbours. Without best fit, text that does not
// fit is drawn whole (it overflows).
// A <color> tag sets the colour of its text; the label's alpha (and any fade) still applies to
// it. Animatable as "Text.color.r/g/b/a".
class Text : public Graphic {
public:
    static constexpr int kDefaultFontSize = 40;

    const std::string& GetText() const { return text_; }
    void SetText(std::string text) { text_ = std::move(text); }
    int FontSize() const { return fontSize_; }
    // A best-fit maximum that was the font size follows it.
    void SetFontSize(int size);
    FontStyle GetFontStyle() const { return style_; }
    void SetFontStyle(FontStyle style) { style_ = style; }
    TextAnchor Alignment() const { return alignment_; }
    void SetAlignment(TextAnchor alignment) { alignment_ = alignment; }
    float LineSpacing() const { return lineSpacing_; }
    void SetLineSpacing(float spacing) { lineSpacing_ = spacing > 0 ? spacing : 1.f; }
    bool SupportRichText() const { return richText_; }
    void SetSupportRichText(bool value) { richText_ = value; }
    bool WrapText() const { return wrap_; }
    void SetWrapText(bool value) { wrap_ = value; }
    bool BestFit() const { return bestFit_; }
    void SetBestFit(bool value) { bestFit_ = value; }
    int BestFitMinSize() const { return minSize_; }
    int BestFitMaxSize() const { return maxSize_; }
    void SetBestFitSizes(int minSize, int maxSize);

    // The text as shown, without the tags that count.
    std::string PlainText() const;
    // The block's size at FontSize() without wrapping, and its height when wrapped at the current
    // width (best fit aside).
    float PreferredWidth() const;
    float PreferredHeight() const;
    // The font size drawn (the best-fit size when best fit is on).
    float DrawnFontSize() const;
    // Whether the block drawn is larger than the rectangle (a best-fit text then draws clipped).
    bool Overflows() const;

    // The laid-out block for drawing at that many picture pixels per canvas unit.
    const RichTextLayout& LayoutFor(float pixelScale) const;

    void Draw(UiPainter& painter) const override;

private:
    struct CacheKey {
        std::string text;
        int fontSize;
        FontStyle style;
        float lineSpacing, wrapWidth, fitWidth, fitHeight, pixelScale;
        bool richText, bestFit;
        int minSize, maxSize;
        bool operator==(const CacheKey&) const = default;
    };
    CacheKey KeyFor(float pixelScale) const;
    RichTextLayout Build(const CacheKey& key, float sizeScale) const;
    static bool Fits(const RichTextLayout& layout, Vector2 box);
    void DrawPiece(UiPainter& painter, const RichTextLayout::Piece& piece, Vector2 topLeft, float baseline,
                   float pixelScale, Color base) const;

    std::string text_;
    int fontSize_ = kDefaultFontSize;
    FontStyle style_ = FontStyle::Normal;
    TextAnchor alignment_ = TextAnchor::UpperLeft;
    float lineSpacing_ = 1;
    bool richText_ = true;
    bool wrap_ = true;
    bool bestFit_ = false;
    int minSize_ = 10;
    int maxSize_ = kDefaultFontSize;
    mutable std::optional<CacheKey> cachedKey_;
    mutable RichTextLayout cached_;
    mutable float cachedSizeScale_ = 1;
};

}  // namespace engine
