/*
 * Replays a recorded frame once into lists of draw calls, turns these into pixman pictures and
 * glyph runs, and keeps them so that drawing only composites. The recorded order between sprites
 * and labels is not kept, as each kind has its own list. Positions arrive with y going up and are
 * flipped to pixman's downward rows during preparation. Turn may change the placement of rotated
 * sprites between draws, while the pictures and glyph runs stay as the constructor made them.
 */
#pragma once
// The raw peer of an engine frame: the sprites and labels of a recorded frame as ready-made
// premultiplied pictures at their drawn size and tint and glyph runs laid out once, composited by
// a bare pixman loop with the same transforms (turned ones bilinear) and no engine in between.
#include <pixman.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/render/Fonts.h"
#include "engine/render/GlyphCache.h"
#include "engine/render/NullRenderer.h"
#include "engine/render/RecordedFrame.h"
#include "engine/render/Sprite.h"

namespace bench {

class RawFrame {
public:
    RawFrame(const engine::RecordedFrame& recorded, int width, int height) : width_(width), height_(height) {
        Capture capture(width, height);
        recorded.Replay(capture);
        for (auto& [sprite, draw] : capture.sprites) sprites_.push_back(Prepare(*sprite, draw));
        // Frozen before the first Lay and thawed only in the destructor, because the texts hold
        // glyph pointers that a pixman cache may evict on a thaw.
        glyphs_.Freeze();
        for (auto& [text, draw] : capture.texts) texts_.push_back(Lay(text, draw));
    }
    ~RawFrame() {
        glyphs_.Thaw();
        for (auto& s : sprites_) pixman_image_unref(s.image);
        for (auto& t : texts_) pixman_image_unref(t.colour);
    }
    // The object owns one reference to each pixman image, so a copy would release them twice.
    RawFrame(const RawFrame&) = delete;
    RawFrame& operator=(const RawFrame&) = delete;

    size_t Sprites() const { return sprites_.size(); }
    size_t Labels() const { return texts_.size(); }

    // Turns every turned sprite by `degrees` more than it was recorded with.
    void Turn(float degrees) {
        // The angle is added to the recorded rotation, not to the last one: Turn(10) called twice
        // leaves a sprite recorded at 30 degrees at 40, not 50.
        for (Sprite& s : sprites_)
            if (s.transformed) Place(s, s.draw.rotation + degrees);
    }

    // Composites the sprites, then the labels, over the target.
    void Draw(pixman_image_t* target) const {
        // The transform maps target coordinates to picture coordinates, so a transformed sprite
        // passes its target position as the source origin too. An untransformed one reads from its
        // own corner, 0, 0.
        for (const Sprite& s : sprites_)
            pixman_image_composite32(PIXMAN_OP_OVER, s.image, nullptr, target, s.transformed ? s.x : 0, s.transformed ? s.y : 0, 0,
                                     0, s.x, s.y, s.w, s.h);
        for (const Text& t : texts_)
            pixman_composite_glyphs_no_mask(PIXMAN_OP_OVER, t.colour, target, 0, 0, t.x, t.y, glyphs_.Pixman(),
                                            int(t.glyphs.size()), t.glyphs.data());
    }

private:
    // The draw calls of a recorded frame, kept by value.
    struct Capture : engine::NullRenderer {
        std::vector<std::pair<std::shared_ptr<const engine::Sprite>, engine::SpriteDraw>> sprites;
        std::vector<std::pair<std::string, engine::TextDraw>> texts;
        Capture(int w, int h) : NullRenderer(w, h) {}
        // Holds a share in the sprite until the constructor has read its pixels; shared_from_this
        // needs a sprite that a shared_ptr already owns.
        void DrawSprite(const engine::Sprite& s, const engine::SpriteDraw& d) override { sprites.emplace_back(s.shared_from_this(), d); }
        void DrawText(const std::string& t, const engine::TextDraw& d) override { texts.emplace_back(t, d); }
    };
    // One sprite: its picture, and where and how it lands.
    struct Sprite {
        pixman_image_t* image = nullptr;
        engine::SpriteDraw draw;
        int x = 0, y = 0, w = 0, h = 0;
        bool transformed = false;
    };
    struct Text {
        std::vector<pixman_glyph_t> glyphs;
        pixman_image_t* colour = nullptr;
        int x = 0, y = 0;
    };

    static pixman_image_t* Premultiply(const std::vector<uint8_t>& rgba, int w, int h, engine::Color tint) {
        pixman_image_t* image = pixman_image_create_bits(PIXMAN_a8r8g8b8, w, h, nullptr, 0);
        auto* out = pixman_image_get_data(image);
        int stride = pixman_image_get_stride(image) / 4;
        auto byte = [](float v) { return uint32_t(std::lround(std::clamp(v, 0.f, 1.f) * 255)); };
        uint32_t tr = byte(tint.r), tg = byte(tint.g), tb = byte(tint.b), ta = byte(tint.a);
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                const uint8_t* p = &rgba[(size_t(y) * size_t(w) + size_t(x)) * 4];
                // Colour is tinted first, then scaled by the tinted alpha, rounding down each
                // time. A red of 200 with tint 128 and alpha 128 gives 200 * 128 / 255 = 100, then
                // 100 * 128 / 255 = 50.
                uint32_t a = p[3] * ta / 255;
                auto ch = [&](uint32_t v, uint32_t t) { return v * t / 255 * a / 255; };
                out[y * stride + x] = a << 24 | ch(p[0], tr) << 16 | ch(p[1], tg) << 8 | ch(p[2], tb);
            }
        return image;
    }

    // Where the sprite lands with that turn: turned ones through a transform over their bounds.
    void Place(Sprite& r, float rotation) const {
        const engine::SpriteDraw& d = r.draw;
        int w = pixman_image_get_width(r.image), h = pixman_image_get_height(r.image);
        // The rect's y is its bottom edge measured upward: with height 960, y 100 and a picture 50
        // high, the top row is 810.
        double top = height_ - d.rect.y - h;
        if (rotation == 0) {
            r.x = int(d.rect.x), r.y = int(top), r.w = w, r.h = h;
            return;
        }
        double a = rotation * M_PI / 180, c = std::cos(a), s = std::sin(a);
        double px = d.rect.x + d.pivot.x * w, py = height_ - (d.rect.y + d.pivot.y * h);
        // Takes a target pixel back to the picture: move the pivot to the origin, rotate, then
        // shift to the picture's corner. The corner loop below uses the inverse rotation.
        pixman_f_transform_t f = {{{c, -s, px - d.rect.x - c * px + s * py}, {s, c, py - top - s * px - c * py}, {0, 0, 1}}};
        pixman_transform_t m;
        pixman_transform_from_pixman_f_transform(&m, &f);
        pixman_image_set_transform(r.image, &m);
        r.transformed = true;
        double x0 = 1e9, y0 = 1e9, x1 = -1e9, y1 = -1e9;
        for (int k = 0; k < 4; ++k) {
            // Bit 0 of k picks the right edge and bit 1 the bottom, so k = 3 is the bottom right
            // corner.
            double ex = d.rect.x + (k & 1) * w - px, ey = top + (k >> 1) * h - py;
            double X = px + c * ex + s * ey, Y = py - s * ex + c * ey;
            x0 = std::min(x0, X), y0 = std::min(y0, Y), x1 = std::max(x1, X), y1 = std::max(y1, Y);
        }
        // Rounded outward and clipped to the frame. The size is taken from the clipped origin: x
        // from -3.2 to 40.5 gives x 0 and width 41.
        r.x = std::max(0, int(std::floor(x0))), r.y = std::max(0, int(std::floor(y0)));
        r.w = std::min(width_, int(std::ceil(x1))) - r.x, r.h = std::min(height_, int(std::ceil(y1))) - r.y;
    }

    Sprite Prepare(const engine::Sprite& sprite, const engine::SpriteDraw& d) const {
        Sprite r;
        r.draw = d;
        // At least one pixel each way, so a rect 0.3 wide still gets a picture.
        int w = std::max(1, int(std::lround(d.rect.width))), h = std::max(1, int(std::lround(d.rect.height)));
        r.image = Premultiply(sprite.PixelsAt(w, h), w, h, d.color);
        pixman_image_set_filter(r.image, PIXMAN_FILTER_BILINEAR, nullptr, 0);
        Place(r, d.rotation);
        return r;
    }

    Text Lay(const std::string& text, const engine::TextDraw& draw) {
        // Measuring and layout share this rounded size, so the centring below fits the glyphs laid
        // out.
        int px = engine::Fonts::RoundSize(draw.pixelSize);
        engine::Vector2 size = engine::Fonts::Measure(text, float(px), draw.style);
        engine::GlyphCache::Run run;
        glyphs_.Layout(text, draw.style, px, run);
        Text raw;
        for (auto& g : run.glyphs) raw.glyphs.push_back({g.x, g.y, g.glyph});
        pixman_color_t white{0xFFFF, 0xFFFF, 0xFFFF, 0xFFFF};
        raw.colour = pixman_image_create_solid_fill(&white);
        raw.x = int(std::round(draw.position.x - size.x / 2)), raw.y = height_ - int(std::round(draw.position.y + size.y / 2));
        return raw;
    }

    int width_, height_;
    std::vector<Sprite> sprites_;
    std::vector<Text> texts_;
    engine::GlyphCache glyphs_;
};

}  // namespace bench
