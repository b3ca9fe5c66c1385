#pragma once
#include <string>
#include <vector>

#include "engine/core/Vector2.h"
#include "engine/render/RenderTypes.h"

typedef struct _TTF_Font TTF_Font;

namespace engine {

// A block of text broken into lines and measured, in pixels.
struct TextLayout {
    struct Line {
        std::string text;
        float width = 0;
    };
    std::vector<Line> lines;
    float lineHeight = 0;  // distance between baselines, line spacing included
    Vector2 size;          // the whole block
};

// The game's fonts (DejaVu Sans and DejaVu Sans Bold) opened per pixel size, and text measurement.
// Without the font files, text measures by an estimate and draws nothing (logged once).
class Fonts {
public:
    static constexpr const char* kRegularPath = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
    static constexpr const char* kBoldPath = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";

    // The font at that em size in pixels (rounded, 1 to 512); null when it cannot be opened.
    static TTF_Font* Get(FontStyle style, float pixelSize);
    static int RoundSize(float pixelSize);
    // Lines split at '\n' and measured.
    static TextLayout Layout(const std::string& text, float pixelSize, FontStyle style, float lineSpacing = 1);
    static Vector2 Measure(const std::string& text, float pixelSize, FontStyle style, float lineSpacing = 1) {
        return Layout(text, pixelSize, style, lineSpacing).size;
    }
    // Closes every open font.
    static void Clear();
};

}  // namespace engine
