#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/render/GlyphCache.h"
#include "engine/render/Renderer.h"
#include "engine/render/Screen.h"

typedef union pixman_image pixman_image_t;

namespace engine {

// Our own compositor over pixman: draws at once into a picture in memory of premultiplied
// 0xAARRGGBB pixels. A sprite is composited from a cached copy already at its drawn size with its
// tint applied as a per-channel mask (shapes are rasterised again at that size, images stretched
// once, nine-slice patches laid out once), so a frame is mostly plain translated blends; turns and
// flips are affine transforms with bilinear filtering, and a turn held from one frame to the next
// is drawn from a copy made turned. Text is composited from cached glyph masks,
// lines and free geometry are anti-aliased triangles, and a coverage mask is spread to the
// picture's pixels with bilinear filtering and blended in one pass. Copies not drawn for a while are dropped.
class PixmanRenderer : public Renderer {
public:
    explicit PixmanRenderer(int width = Screen::kDefaultWidth, int height = Screen::kDefaultHeight);
    ~PixmanRenderer() override;
    PixmanRenderer(const PixmanRenderer&) = delete;
    PixmanRenderer& operator=(const PixmanRenderer&) = delete;

    // False (logged at construction) when the picture could not be made; draws then do nothing.
    bool IsReady() const { return target_ != nullptr; }
    // A new picture of that size (its content is undefined until the next BeginFrame).
    void Resize(int width, int height);

    int Width() const override { return width_; }
    int Height() const override { return height_; }
    void BeginFrame(Color background) override;
    void EndFrame() override {}
    void DrawSprite(const Sprite& sprite, const SpriteDraw& draw) override;
    void DrawText(const std::string& text, const TextDraw& draw) override;
    void DrawPolyline(const std::vector<Vector2>& points, const LineStyle& style) override;
    void FillRect(const Rect& rect, Color color) override;
    void DrawGeometry(const Sprite* sprite, const std::vector<Vertex>& vertices, const std::vector<int>& indices) override;
    void DrawMask(const MaskDraw& mask) override;
    void PushClip(const Rect& rect) override;
    void PopClip() override;
    bool SavePng(const std::string& path) override;

    // The colour of a pixel, by screen point (origin bottom-left); clear outside the picture.
    Color PixelAt(int x, int y) const;
    // The picture: Height() rows of Stride() bytes from the top, premultiplied 0xAARRGGBB words.
    const uint32_t* Pixels() const;
    int Stride() const;
    // How many sized and tinted sprite copies are kept.
    size_t CachedCopies() const { return pictures_.size(); }

private:
    struct PictureKey {
        uint64_t sprite;
        int width, height;
        uint32_t tint;   // RGBA bytes
        uint32_t slice;  // the slice scale's bits; 0 for a simple copy
        uint32_t turn = 0;  // a turned copy: the rotation's bits
        uint8_t flips = 0;
        bool operator==(const PictureKey&) const = default;
    };
    struct PictureKeyHash {
        size_t operator()(const PictureKey& k) const;
    };
    struct CachedPicture {
        pixman_image_t* image = nullptr;
        long lastFrame = 0;
    };
    // Where a picture lands: the destination rectangle before turning (screen space), the turn
    // about the pivot (a screen point) and the mirrors.
    struct Placement {
        Rect rect;
        float rotation = 0;
        Vector2 pivot;
        bool flipX = false, flipY = false;
    };
    struct SourceRect {
        int x = 0, y = 0, width = 0, height = 0;  // pixels, rows from the top
    };

    // The sprite at that pixel size with the tint applied (and sliced when slice > 0); null when
    // it cannot be made.
    pixman_image_t* Picture(const Sprite& sprite, int width, int height, Color tint, float slice);
    pixman_image_t* MakePicture(const Sprite& sprite, int width, int height, Color tint, float slice);
    void ComposeSlices(const Sprite& sprite, pixman_image_t* into, float slice);
    void Keep(const PictureKey& key, pixman_image_t* image);
    // Composites part of `image` (or, with a colour, the colour through `image` as a mask).
    void Composite(pixman_image_t* image, const SourceRect& source, const Placement& place, const Color* maskColor = nullptr);
    void CompositeInto(pixman_image_t* dest, int op, pixman_image_t* image, const SourceRect& source, const Placement& place,
                       const Color* maskColor = nullptr);
    // A turn held from one frame to the next is drawn from a copy made turned, as a plain blend
    // (placed to the nearest pixel); false when the draw must be composited turned.
    bool DrawTurnedCopy(pixman_image_t* sized, const Placement& place, PictureKey key);
    pixman_image_t* MakeTurnedCopy(pixman_image_t* sized, const Placement& place);
    void DrawTriangles(pixman_image_t* source, const std::vector<Vector2>& points, const std::vector<int>& indices);
    // The mask spread over the picture's pixels [x0, x1) x [y0, y1) (rows from the top) of coverage_.
    void SpreadMask(const MaskDraw& mask, int x0, int y0, int x1, int y1);
    void DropStaleCopies();
    void ApplyClip();
    void ReleaseAll();

    int width_ = 1, height_ = 1;
    pixman_image_t* target_ = nullptr;
    pixman_image_t* coverage_ = nullptr;  // a mask spread to the picture's size, made on first use
    long frame_ = 0;
    uint64_t spriteGeneration_ = 0;
    std::unordered_map<PictureKey, CachedPicture, PictureKeyHash> pictures_;
    size_t pictureBytes_ = 0;
    std::unordered_map<PictureKey, long, PictureKeyHash> turnsSeen_;  // turned draws without a copy: frame last seen
    GlyphCache glyphs_;
    GlyphCache::Run run_;
    std::vector<Rect> clips_;
    bool clippedAway_ = false;
};

}  // namespace engine
