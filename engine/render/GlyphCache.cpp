/*
 * Turns a line of UTF-8 into placed glyph masks, rendering a glyph when its mask is not in
 * pixman's cache. Layout decodes the code points, asks Glyph for each one's mask and metrics, and
 * moves a pen along by the advances. Masks live in pixman's cache and metrics in a separate map,
 * so one can lack what the other has. A caller freezes the cache, lays out and draws, then thaws,
 * because thawing may evict masks a run still points to.
 */
#include "engine/render/GlyphCache.h"

#include <pixman.h>
#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>

#include "engine/render/Fonts.h"

namespace engine {
namespace {
constexpr size_t kMaxMetrics = 1 << 16;  // beyond this many glyph records the table starts again

// The next code point of UTF-8 text; malformed bytes read as U+FFFD, one byte at a time.
uint32_t NextCodepoint(const std::string& s, size_t& i) {
    // Reads past the end give 0, which is not a continuation byte, so a sequence cut short by the
    // end of the text counts as malformed.
    auto byte = [&](size_t k) { return k < s.size() ? uint32_t(static_cast<unsigned char>(s[k])) : 0u; };
    uint32_t c = byte(i);
    int extra = c < 0x80 ? 0 : (c >> 5) == 6 ? 1 : (c >> 4) == 14 ? 2 : (c >> 3) == 30 ? 3 : -1;
    if (extra < 0) {
        ++i;
        return 0xFFFD;
    }
    // Keeps the lead byte's payload bits. For E2 82 AC, 0xE2 & 0x0F is 2, the second byte makes it
    // 0x82 and the third 0x20AC.
    uint32_t cp = extra == 0 ? c : c & (0x3F >> extra);
    for (int k = 1; k <= extra; ++k) {
        uint32_t b = byte(i + size_t(k));
        if ((b & 0xC0) != 0x80) {
            ++i;
            return 0xFFFD;
        }
        cp = cp << 6 | (b & 0x3F);
    }
    i += size_t(extra) + 1;
    return cp;
}

void* FontKey(FontStyle style, int pixelSize) { return reinterpret_cast<void*>(uintptr_t(int(style) + 1) << 16 | uintptr_t(pixelSize)); }
// Adding 1 keeps the key for code point 0 from being a null pointer.
void* CodeKey(uint32_t codepoint) { return reinterpret_cast<void*>(uintptr_t(codepoint) + 1); }
// The code point fills the low 32 bits, the size starts at bit 32 and the style at bit 48, so
// sizes below 65536 do not run into the style.
uint64_t MetricsKey(FontStyle style, int pixelSize, uint32_t codepoint) {
    return uint64_t(int(style)) << 48 | uint64_t(pixelSize) << 32 | codepoint;
}
}  // namespace

GlyphCache::GlyphCache() : cache_(pixman_glyph_cache_create()) {}

GlyphCache::~GlyphCache() {
    if (cache_) pixman_glyph_cache_destroy(cache_);
}

void GlyphCache::Freeze() {
    if (cache_) pixman_glyph_cache_freeze(cache_);
}

void GlyphCache::Thaw() {
    if (cache_) pixman_glyph_cache_thaw(cache_);
}

const void* GlyphCache::Glyph(FontStyle style, int pixelSize, uint32_t codepoint, Metrics& metrics) {
    uint64_t key = MetricsKey(style, pixelSize, codepoint);
    // Must come before the reference below is taken, since clearing would leave it dangling.
    if (metrics_.size() >= kMaxMetrics) metrics_.clear();
    Metrics& known = metrics_[key];
    const void* glyph = pixman_glyph_cache_lookup(cache_, FontKey(style, pixelSize), CodeKey(codepoint));
    // Metrics alone are not enough: pixman may have evicted the mask, which is then rendered
    // again. A blank glyph has no mask to find, so its flag stands in for one.
    if (known.known && (glyph || known.blank)) {
        metrics = known;
        return glyph;
    }
    TTF_Font* font = Fonts::Get(style, float(pixelSize));
    if (!font) return nullptr;
    int minX = 0, maxX = 0, minY = 0, maxY = 0, advance = 0;
    if (TTF_GlyphMetrics32(font, codepoint, &minX, &maxX, &minY, &maxY, &advance) != 0) advance = 0;
    known = {advance, minX, true};
    metrics = known;
    SDL_Surface* rendered = TTF_RenderGlyph32_Blended(font, codepoint, SDL_Color{255, 255, 255, 255});
    SDL_Surface* argb = rendered ? SDL_ConvertSurfaceFormat(rendered, SDL_PIXELFORMAT_ARGB8888, 0) : nullptr;
    if (rendered) SDL_FreeSurface(rendered);
    // The entry is known but not blank here, so the next request tries the rendering again.
    if (!argb) return nullptr;
    // Trim the mask to its ink; the origin keeps the surface's top-left corner in place.
    int x0 = argb->w, y0 = argb->h, x1 = -1, y1 = -1;
    auto alpha = [&](int x, int y) {
        return uint8_t(reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(argb->pixels) + y * argb->pitch)[x] >> 24);
    };
    for (int y = 0; y < argb->h; ++y)
        for (int x = 0; x < argb->w; ++x)
            if (alpha(x, y)) x0 = std::min(x0, x), x1 = std::max(x1, x), y0 = std::min(y0, y), y1 = std::max(y1, y);
    if (x1 >= 0) {
        int w = x1 - x0 + 1, h = y1 - y0 + 1;
        pixman_image_t* mask = pixman_image_create_bits(PIXMAN_a8, w, h, nullptr, 0);
        if (mask) {
            auto* bits = reinterpret_cast<uint8_t*>(pixman_image_get_data(mask));
            // Rows of an a8 image are padded to four bytes, so a mask 5 wide has a stride of 8.
            int stride = pixman_image_get_stride(mask);
            for (int y = 0; y < h; ++y)
                for (int x = 0; x < w; ++x) bits[y * stride + x] = alpha(x0 + x, y0 + y);
            // The surface's pen origin sits at x = max(0, -minX) on its top row.
            int originX = std::max(0, -minX) - x0, originY = -y0;
            // pixman accepts inserts only while frozen. The freezes nest, so this pair does not
            // undo one the caller already holds.
            pixman_glyph_cache_freeze(cache_);
            glyph = pixman_glyph_cache_insert(cache_, FontKey(style, pixelSize), CodeKey(codepoint), originX, originY, mask);
            pixman_glyph_cache_thaw(cache_);
            pixman_image_unref(mask);
        }
    } else {
        known.blank = true;  // nothing to draw, only the advance
    }
    SDL_FreeSurface(argb);
    return glyph;
}

bool GlyphCache::Layout(const std::string& line, FontStyle style, int pixelSize, Run& run) {
    run.glyphs.clear();
    run.width = run.height = 0;
    TTF_Font* font = Fonts::Get(style, float(pixelSize));
    if (!font || !cache_) return false;
    struct Pen {
        int x;
        const void* glyph;
    };
    // Pens are collected first because the line's start is known only after the last glyph: a
    // first glyph reaching 2 pixels left of the pen shifts the whole line right by 2.
    std::vector<Pen> pens;
    int pen = 0, minX = 0, maxX = 0;
    for (size_t i = 0; i < line.size();) {
        uint32_t cp = NextCodepoint(line, i);
        Metrics m;
        const void* glyph = Glyph(style, pixelSize, cp, m);
        if (glyph) {
            minX = std::min(minX, pen + m.minX);
            pens.push_back({pen, glyph});
        }
        int inkRight = 0;
        if (glyph) {
            pixman_glyph_t probe{0, 0, glyph};
            pixman_box32_t extents;
            pixman_glyph_get_extents(cache_, 1, &probe, &extents);
            inkRight = extents.x2;
        }
        // Takes both ink and advance, so an overhanging last glyph and a trailing space each count
        // towards the width.
        maxX = std::max({maxX, pen + inkRight, pen + m.advance});
        pen += m.advance;
    }
    int start = -minX;  // SDL_ttf moves the line right when a glyph reaches left of the pen
    run.width = maxX - minX;
    run.height = TTF_FontHeight(font);
    run.glyphs.reserve(pens.size());
    for (const Pen& p : pens) run.glyphs.push_back({start + p.x, 0, p.glyph});
    return true;
}

}  // namespace engine
