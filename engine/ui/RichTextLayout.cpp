/*
 * Breaks styled runs into lines, measuring with SDL_ttf fonts at the drawn pixel size and dividing
 * back to units. Build splits the runs into words, spaces and newlines and feeds them to a
 * Builder, which breaks the line first when a word does not fit. Finish then measures the joined
 * pieces afresh and places them, so the widths summed while adding serve for wrapping alone.
 */
#include "engine/ui/RichTextLayout.h"

#include <SDL_ttf.h>

#include <algorithm>

#include "engine/render/Fonts.h"

namespace engine {
namespace {
struct Metrics {
    float ascent, height, lineSkip;  // units
};

FontStyle StyleOf(bool bold) { return bold ? FontStyle::Bold : FontStyle::Normal; }

Metrics MetricsOf(float size, bool bold, float pixelScale) {
    float px = size * pixelScale;
    if (TTF_Font* font = Fonts::Get(StyleOf(bold), px)) {
        return {float(TTF_FontAscent(font)) / pixelScale, float(TTF_FontHeight(font)) / pixelScale,
                float(TTF_FontLineSkip(font)) / pixelScale};
    }
    float rounded = float(Fonts::RoundSize(px)) / pixelScale;  // the estimate Fonts uses without font files
    return {rounded * 0.93f, rounded * 1.17f, rounded * 1.17f};
}

float Width(const std::string& text, float size, bool bold, float pixelScale) {
    if (text.empty()) return 0;
    return Fonts::Measure(text, size * pixelScale, StyleOf(bold)).x / pixelScale;
}

// Words, runs of spaces and line breaks.
std::vector<std::string> Split(const std::string& text) {
    std::vector<std::string> parts;
    for (char c : text) {
        bool space = c == ' ', newline = c == '\n';
        // A part grows with characters of its own kind, and a newline stands alone: "a", two
        // spaces, "b" and two newlines give five parts, so blank lines survive.
        bool joins = !parts.empty() && !newline && parts.back() != "\n" && (parts.back()[0] == ' ') == space;
        if (joins)
            parts.back() += c;
        else
            parts.emplace_back(1, c);
    }
    return parts;
}
}  // namespace

struct RichTextLayout::Builder {
    float baseSize, wrapWidth, lineSpacing, pixelScale, sizeScale;
    std::vector<Line> lines{Line{}};
    const RichText::Run* lastRun = nullptr;  // the run the line's last piece came from
    bool wrapped = false;                     // the current line began at a wrap

    void Break(bool atWrap) {
        // A wrapped line ends at its last word.
        if (atWrap && !lines.back().pieces.empty()) {
            auto& last = lines.back().pieces.back().text;
            // If the piece is all spaces, find_last_not_of gives npos, and adding 1 wraps to 0,
            // which erases the whole text; Finish drops the emptied piece.
            last.erase(last.find_last_not_of(' ') + 1);
        }
        lines.push_back({});
        // The new line has no pieces, so the same run must start a fresh one; otherwise Add would
        // call back() on an empty list.
        lastRun = nullptr;
        wrapped = atWrap;
    }

    void Add(const RichText::Run& run, const std::string& part) {
        Line& line = lines.back();
        bool space = part[0] == ' ';
        if (space && line.pieces.empty() && wrapped) return;  // a wrapped line starts at its first word
        float size = run.size * sizeScale;
        float width = Width(part, size, run.bold, pixelScale);
        // With a wrap width of 100, a line at 80 and a word of 30, 110 is too wide and the word
        // moves down. Requiring a piece on the line lets an overlong word stay and ends the
        // recursion. Break may reallocate lines, so the line reference must not be used after it.
        if (!space && wrapWidth > 0 && !line.pieces.empty() && line.width + width > wrapWidth) {
            Break(true);
            return Add(run, part);
        }
        if (lastRun == &run) {
            line.pieces.back().text += part;
        } else {
            // The zeros are x, width and ascent, which Finish fills in.
            line.pieces.push_back({part, 0, 0, size, 0, run.bold, run.strike, run.color});
            lastRun = &run;
        }
        line.width += width;
    }

    // Pieces are measured whole; lines get their places and heights.
    RichTextLayout Finish() {
        RichTextLayout out;
        // Lines without pieces take their height from the label's base size in normal weight.
        Metrics base = MetricsOf(baseSize * sizeScale, false, pixelScale);
        float top = 0;
        for (size_t i = 0; i < lines.size(); ++i) {
            Line& line = lines[i];
            std::erase_if(line.pieces, [](const Piece& p) { return p.text.empty(); });
            Metrics m = line.pieces.empty() ? base : Metrics{0, 0, 0};
            float x = 0;
            for (Piece& p : line.pieces) {
                Metrics pm = MetricsOf(p.size, p.bold, pixelScale);
                p.x = x;
                p.width = Width(p.text, p.size, p.bold, pixelScale);
                p.ascent = pm.ascent;
                x += p.width;
                m = {std::max(m.ascent, pm.ascent), std::max(m.height, pm.height), std::max(m.lineSkip, pm.lineSkip)};
            }
            line.width = x;
            line.top = top;
            line.ascent = m.ascent;
            line.height = m.height;
            line.advance = m.lineSkip * lineSpacing;
            out.size_.x = std::max(out.size_.x, x);
            // The last line counts by its font height, not its advance: two lines with advance 20
            // and height 18 make 38.
            out.size_.y = top + m.height;
            top += line.advance;
        }
        out.lines_ = std::move(lines);
        return out;
    }
};

RichTextLayout RichTextLayout::Build(const std::vector<RichText::Run>& runs, float baseSize, float wrapWidth,
                                     float lineSpacing, float pixelScale, float sizeScale) {
    // Measurements are divided by pixelScale, so a value near zero or below is replaced by 1.
    Builder b{baseSize, wrapWidth, lineSpacing, pixelScale > 1e-4f ? pixelScale : 1.f, sizeScale};
    for (const RichText::Run& run : runs)
        for (const std::string& part : Split(run.text)) {
            if (part == "\n")
                b.Break(false);
            else
                b.Add(run, part);
        }
    return b.Finish();
}

}  // namespace engine
