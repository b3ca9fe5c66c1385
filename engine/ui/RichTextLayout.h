#pragma once
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Vector2.h"
#include "engine/ui/RichText.h"

namespace engine {

// Rich-text runs broken into lines (at '\n' and, with a wrap width, between words) and measured
// in canvas units. Text is measured at the pixel size it will be drawn at (units times
// pixelScale), so hinting matches what is drawn. A word wider than the wrap width gets a line
// of its own.
class RichTextLayout {
public:
    struct Piece {
        std::string text;
        float x = 0;        // from the line's left edge
        float width = 0;
        float size = 0;     // font size in units
        float ascent = 0;   // top to baseline
        bool bold = false;
        bool strike = false;
        std::optional<Color> color;
    };
    struct Line {
        std::vector<Piece> pieces;
        float top = 0;      // from the block's top edge, downwards
        float width = 0;
        float ascent = 0;   // the tallest piece's
        float height = 0;   // the tallest piece's font height
        float advance = 0;  // to the next line's top
    };

    // sizeScale multiplies every run's size (best fit); wrapWidth <= 0 does not wrap.
    static RichTextLayout Build(const std::vector<RichText::Run>& runs, float baseSize, float wrapWidth,
                                float lineSpacing, float pixelScale, float sizeScale = 1);

    const std::vector<Line>& Lines() const { return lines_; }
    Vector2 Size() const { return size_; }

private:
    struct Builder;

    std::vector<Line> lines_;
    Vector2 size_;
};

}  // namespace engine
