#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Vector2.h"
#include "engine/render/SpriteSource.h"

namespace engine {

// Nine-slice borders in sprite pixels: the edges that keep their size when a sprite is stretched.
struct SpriteBorder {
    float left = 0, bottom = 0, right = 0, top = 0;
    bool IsZero() const { return left <= 0 && bottom <= 0 && right <= 0 && top <= 0; }
};

// A named picture: pixel size, pivot (fraction of the size from the bottom-left), pixels per world
// unit and slice borders. Its pixels are made on first use (a shape is rasterised, an image loaded)
// and kept; a picture that cannot be loaded shows as the magenta placeholder. Sprites are shared
// objects (the table hands out shared pointers), so a recorded draw can keep its sprite alive.
class Sprite : public std::enable_shared_from_this<Sprite> {
public:
    Sprite(std::string name, SpriteSource source, Vector2 pivot, float pixelsPerUnit, SpriteBorder border);
    // The magenta stand-in drawn for a sprite name that does not exist.
    static std::shared_ptr<const Sprite> Placeholder();
    // A picture made at run time (a download): RGBA bytes, rows from the top, width * height * 4
    // of them; the placeholder (logged) when the bytes do not fit the size.
    static std::shared_ptr<const Sprite> FromPixels(std::string name, int width, int height, std::vector<uint8_t> rgba);

    const std::string& Name() const { return name_; }
    uint64_t Id() const { return id_; }  // unique for the life of the process
    const SpriteSource& Source() const { return source_; }
    int Width() const;
    int Height() const;
    Vector2 Pivot() const { return pivot_; }
    float PixelsPerUnit() const { return pixelsPerUnit_; }
    // Size in world units at scale 1.
    Vector2 WorldSize() const { return {float(Width()) / pixelsPerUnit_, float(Height()) / pixelsPerUnit_}; }
    const SpriteBorder& Border() const { return border_; }
    bool IsPlaceholder() const { return placeholder_; }

    // RGBA bytes, rows from the top: Width() * Height() * 4.
    const std::vector<uint8_t>& Pixels() const;
    // The picture made anew at another pixel size (not kept): a shape is rasterised at that
    // size, an image stretched smoothly.
    std::vector<uint8_t> PixelsAt(int width, int height) const;

private:
    void Load() const;

    std::string name_;
    uint64_t id_;
    SpriteSource source_;
    Vector2 pivot_;
    float pixelsPerUnit_;
    SpriteBorder border_;
    std::string imageFile_;  // full path, fixed when the table is loaded
    bool placeholder_ = false;
    mutable bool loaded_ = false;
    mutable int width_ = 0, height_ = 0;
    mutable std::vector<uint8_t> pixels_;
};

}  // namespace engine
