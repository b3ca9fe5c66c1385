#pragma once
#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/render/RenderTypes.h"

typedef union pixman_image pixman_image_t;
typedef struct pixman_glyph_cache_t pixman_glyph_cache_t;

namespace engine {

// Glyph masks for the compositor: SDL_ttf renders each glyph of a font size once, the mask (8-bit
// coverage, trimmed to its ink) is kept in pixman's glyph cache, and a line of text becomes a run
// of placed glyphs. Glyphs are laid out the way SDL_ttf lays out a line (hinted advances, no
// kerning), so a run covers the same pixels as the line SDL_ttf would render and measures as
// Fonts::Layout does.
class GlyphCache {
public:
    // One glyph of a run: its top-left corner relative to the line's top-left.
    struct Placed {
        int x = 0, y = 0;
        const void* glyph = nullptr;  // pixman's glyph
    };
    struct Run {
        std::vector<Placed> glyphs;
        int width = 0, height = 0;  // the line's box, as SDL_ttf would size its surface
    };

    GlyphCache();
    ~GlyphCache();
    GlyphCache(const GlyphCache&) = delete;
    GlyphCache& operator=(const GlyphCache&) = delete;

    // Lays out one line (UTF-8, no line breaks) at the font's pixel size. The run's glyphs stay
    // valid until Thaw; call Freeze before and Thaw after drawing it.
    bool Layout(const std::string& line, FontStyle style, int pixelSize, Run& run);
    void Freeze();
    void Thaw();
    pixman_glyph_cache_t* Pixman() const { return cache_; }

private:
    struct Metrics {
        int advance = 0, minX = 0;
        bool known = false, blank = false;
    };
    // The glyph's metrics, its mask inserted into the cache when missing (null for blank glyphs).
    const void* Glyph(FontStyle style, int pixelSize, uint32_t codepoint, Metrics& metrics);

    pixman_glyph_cache_t* cache_ = nullptr;
    std::unordered_map<uint64_t, Metrics> metrics_;
};

}  // namespace engine
