#pragma once
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/render/Fonts.h"
#include "engine/render/OffscreenRenderer.h"
#include "engine/render/PixmanRenderer.h"
#include "engine/render/RenderSystem.h"

// Whether every text of the last frame stands out from what is drawn behind it. The frame is
// played again into a fresh picture; at each text drawn, the picture under the text's lines (as
// far as it was drawn then, so a popup's dim over a counter does not count against the counter)
// is read, and the text's colour, blended by its alpha, is compared with each pixel by the WCAG
// luminance ratio. A text reads when at least kShareThatMustRead of its box reaches kMinimumRatio.
// An outline drawn as a pass of the same text just before it (a dark copy nudged by a few pixels)
// counts as behind the text too: a pixel reads when it differs enough from the outline or the
// picture; the outline pass itself is not judged.
class ContrastAudit {
public:
    static constexpr float kMinimumRatio = 3;
    static constexpr float kShareThatMustRead = 0.8f;

    struct Problem {
        std::string text;
        engine::Color color;   // the text's, alpha included
        engine::Color behind;  // the median pixel behind it
        float share;           // of its box that reads
        engine::Vector2 at;    // the anchor point, screen pixels from the bottom-left
    };

    // The texts of the last frame drawn through the offscreen backend installed now. One audit
    // keeps its picture and sprite copies from one frame to the next.
    std::vector<Problem> Low() {
        auto* offscreen = dynamic_cast<engine::OffscreenRenderer*>(engine::RenderSystem::Current());
        if (offscreen == nullptr) return {{"(no offscreen backend installed)", {}, {}, 0, {}}};
        if (!probe_ || probe_->Width() != offscreen->Width() || probe_->Height() != offscreen->Height())
            probe_ = std::make_unique<Probe>(offscreen->Width(), offscreen->Height());
        probe_->seen.clear();
        offscreen->Recorded().Replay(*probe_);
        probe_->MarkLateOutlines();
        std::vector<Problem> low;
        for (auto& seen : probe_->seen)
            if (!seen.outline && seen.judged && seen.problem.share < kShareThatMustRead) low.push_back(seen.problem);
        return low;
    }

    static std::string Describe(const std::vector<Problem>& problems) {
        std::string out;
        for (auto& p : problems)
            out += "  \"" + p.text + "\" " + Hex(p.color) + " over " + Hex(p.behind) + " (ratio " + Fixed(Ratio(engine::Color::Lerp(p.behind, p.color, p.color.a), p.behind)) +
                   ", " + std::to_string(int(p.share * 100)) + " % of its box reads) at " + std::to_string(int(p.at.x)) +
                   "," + std::to_string(int(p.at.y)) + "\n";
        return out;
    }

    // Relative luminance of an sRGB colour, and the WCAG ratio of two (1 to 21).
    static float Luminance(engine::Color c) {
        auto lin = [](float v) { return v <= 0.04045f ? v / 12.92f : std::pow((v + 0.055f) / 1.055f, 2.4f); };
        return 0.2126f * lin(c.r) + 0.7152f * lin(c.g) + 0.0722f * lin(c.b);
    }
    static float Ratio(engine::Color a, engine::Color b) { return RatioOf(Luminance(a), Luminance(b)); }
    static float RatioOf(float la, float lb) { return (std::max(la, lb) + 0.05f) / (std::min(la, lb) + 0.05f); }

private:
    struct Seen {
        Problem problem;
        float pixelSize;
        bool outline = false;
        bool judged = false;  // some of its box is on the picture
    };

    // Draws into a picture like the backend and reads it at every text.
    class Probe : public engine::PixmanRenderer {
    public:
        Probe(int width, int height) : PixmanRenderer(width, height) {}
        std::vector<Seen> seen;

        void PushClip(const engine::Rect& rect) override {
            clips.push_back(clips.empty() ? rect : Intersect(clips.back(), rect));
            PixmanRenderer::PushClip(rect);
        }
        void PopClip() override {
            if (!clips.empty()) clips.pop_back();
            PixmanRenderer::PopClip();
        }
        // An outline pass drawn after its text (or whose text lies off the picture): of two
        // passes of the same text a few pixels apart, the darker is the outline.
        void MarkLateOutlines() {
            for (size_t i = 0; i < seen.size(); ++i)
                for (size_t j = i + 1; j < seen.size() && j <= i + 8; ++j) {
                    Seen &a = seen[i], &b = seen[j];
                    float near = 0.2f * std::max(a.pixelSize, b.pixelSize);
                    if (a.problem.text != b.problem.text || std::fabs(a.pixelSize - b.pixelSize) >= 1.f ||
                        std::fabs(a.problem.at.x - b.problem.at.x) > near || std::fabs(a.problem.at.y - b.problem.at.y) > near ||
                        a.problem.color == b.problem.color || a.outline || b.outline)
                        continue;
                    (Luminance(a.problem.color) < Luminance(b.problem.color) ? a : b).outline = true;
                }
        }

        void DrawText(const std::string& text, const engine::TextDraw& draw) override {
            if (text.find_first_not_of(" \n") != std::string::npos && draw.color.a > 0.02f) Judge(text, draw);
            PixmanRenderer::DrawText(text, draw);
        }

    private:
        std::vector<engine::Rect> clips;

        static engine::Rect Intersect(const engine::Rect& a, const engine::Rect& b) {
            float x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
            float x1 = std::min(a.x + a.width, b.x + b.width), y1 = std::min(a.y + a.height, b.y + b.height);
            return {x0, y0, std::max(0.f, x1 - x0), std::max(0.f, y1 - y0)};
        }

        // The pixels under the text's lines, as PixmanRenderer::DrawText places them (turned
        // about the anchor), inside the clip; every third pixel.
        std::vector<engine::Color> Behind(const std::string& text, const engine::TextDraw& draw) const {
            engine::TextLayout layout = engine::Fonts::Layout(text, float(engine::Fonts::RoundSize(draw.pixelSize)), draw.style,
                                                              draw.lineSpacing);
            int column = int(draw.anchor) % 3, band = int(draw.anchor) / 3;
            float left = draw.position.x - layout.size.x * 0.5f * float(column);
            float top = draw.position.y + layout.size.y * 0.5f * float(band);
            float turn = draw.rotation * 3.14159265f / 180.f, c = std::cos(turn), s = std::sin(turn);
            std::vector<engine::Color> pixels;
            for (size_t i = 0; i < layout.lines.size(); ++i) {
                const auto& line = layout.lines[i];
                if (line.text.empty()) continue;
                float x0 = left + (layout.size.x - line.width) * 0.5f * float(int(draw.alignment));
                float y1 = top - layout.lineHeight * float(i), y0 = y1 - layout.lineHeight;
                for (float y = y0 + 1; y < y1; y += 3)
                    for (float x = x0 + 1; x < x0 + line.width; x += 3) {
                        float dx = x - draw.position.x, dy = y - draw.position.y;
                        engine::Vector2 p{draw.position.x + c * dx - s * dy, draw.position.y + s * dx + c * dy};
                        if (!clips.empty() && !clips.back().Contains(p)) continue;
                        if (p.x < 0 || p.y < 0 || p.x >= float(Width()) || p.y >= float(Height())) continue;
                        pixels.push_back(PixelAt(int(p.x), int(p.y)));
                    }
            }
            return pixels;
        }

        // The same text drawn a few pixels off among the last passes: this text's outline.
        Seen* OutlineOf(const std::string& text, const engine::TextDraw& draw) {
            float near = 0.2f * draw.pixelSize;
            for (size_t back = 1; back <= std::min<size_t>(seen.size(), 8); ++back) {
                Seen& s = seen[seen.size() - back];
                if (s.problem.text == text && !s.outline && std::fabs(s.pixelSize - draw.pixelSize) < 1.f &&
                    std::fabs(s.problem.at.x - draw.position.x) <= near && std::fabs(s.problem.at.y - draw.position.y) <= near &&
                    !(s.problem.color == draw.color))
                    return &s;
            }
            return nullptr;
        }

        void Judge(const std::string& text, const engine::TextDraw& draw) {
            Seen record;
            record.problem = {text, draw.color, {}, 1, draw.position};
            record.pixelSize = draw.pixelSize;
            std::optional<float> outline;
            if (Seen* under = OutlineOf(text, draw)) {
                under->outline = true;
                outline = Luminance(under->problem.color);
            }
            auto pixels = Behind(text, draw);
            if (!pixels.empty()) {  // not clipped away or off the picture
                record.judged = true;
                bool opaque = draw.color.a > 0.99f;
                float ink = Luminance(draw.color);
                std::vector<std::pair<float, size_t>> behind;
                behind.reserve(pixels.size());
                int reads = 0;
                for (size_t i = 0; i < pixels.size(); ++i) {
                    const engine::Color& b = pixels[i];
                    float lb = Luminance(b);
                    float li = opaque ? ink : Luminance(engine::Color::Lerp(b, draw.color, draw.color.a));
                    bool ok = RatioOf(li, lb) >= kMinimumRatio || (outline && RatioOf(li, *outline) >= kMinimumRatio);
                    reads += ok ? 1 : 0;
                    behind.push_back({lb, i});
                }
                std::nth_element(behind.begin(), behind.begin() + long(behind.size() / 2), behind.end());
                record.problem.behind = pixels[behind[behind.size() / 2].second];
                record.problem.share = float(reads) / float(pixels.size());
            }
            seen.push_back(record);
        }
    };
    std::unique_ptr<Probe> probe_;

    static std::string Hex(engine::Color c) {
        char out[16];
        auto byte = [](float v) { return int(std::lround(std::clamp(v, 0.f, 1.f) * 255)); };
        std::snprintf(out, sizeof out, "#%02X%02X%02X", byte(c.r), byte(c.g), byte(c.b));
        std::string s = out;
        if (c.a < 0.99f) s += "@" + std::to_string(byte(c.a));
        return s;
    }
    static std::string Fixed(float v) {
        char out[16];
        std::snprintf(out, sizeof out, "%.1f", v);
        return out;
    }
};
