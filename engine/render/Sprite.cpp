/*
 * Holds a picture that comes from an image file, a drawn shape or ready-made bytes, and delivers
 * it as tightly packed RGBA rows. Construction only records the source; the size and pixel getters
 * call Load, which does its work once. Drawn shapes put off their pixels further, until Pixels
 * asks for them, and PixelsAt rasterises them afresh at the wanted size. A failed image or
 * mismatched bytes end in a magenta square instead of an error for the caller.
 */
#include "engine/render/Sprite.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <atomic>
#include <cstring>

#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/render/ShapeRasterizer.h"

namespace engine {
namespace {
constexpr int kPlaceholderSize = 32;
constexpr Color kMagenta{1, 0, 1, 1};

// Ids start at 1 and are not reused when a sprite is destroyed, so a cache keyed by id cannot
// mistake a new sprite for an old one.
uint64_t NextSpriteId() {
    static std::atomic<uint64_t> next{1};
    return next++;
}

SpriteSource PlaceholderSource() {
    SpriteSource s;
    s.shape = SpriteShape::Rectangle;
    s.width = s.height = kPlaceholderSize;
    s.color = kMagenta;
    return s;
}

// Copies a surface into RGBA bytes; false when it cannot be converted.
bool CopyPixels(SDL_Surface* surface, int& w, int& h, std::vector<uint8_t>& out) {
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_RGBA32, 0);
    if (!rgba) return false;
    w = rgba->w;
    h = rgba->h;
    out.resize(size_t(w) * size_t(h) * 4);
    SDL_LockSurface(rgba);
    // Copied row by row because a surface's pitch may be wider than its pixels, while the output
    // has no padding.
    for (int row = 0; row < h; ++row)
        std::memcpy(&out[size_t(row) * size_t(w) * 4], static_cast<uint8_t*>(rgba->pixels) + size_t(row) * size_t(rgba->pitch),
                    size_t(w) * 4);
    SDL_UnlockSurface(rgba);
    SDL_FreeSurface(rgba);
    return true;
}
}  // namespace

// The image path is taken from the member source_, since the parameter has been moved from by
// then; source_ must therefore be declared before imageFile_.
Sprite::Sprite(std::string name, SpriteSource source, Vector2 pivot, float pixelsPerUnit, SpriteBorder border)
    : name_(std::move(name)),
      id_(NextSpriteId()),
      source_(std::move(source)),
      pivot_(pivot),
      pixelsPerUnit_(pixelsPerUnit > 0 ? pixelsPerUnit : 100.f),
      border_(border),
      imageFile_(source_.IsDrawn() ? std::string() : Resources::Path(source_.imagePath)) {}

std::shared_ptr<const Sprite> Sprite::Placeholder() {
    static const std::shared_ptr<const Sprite> placeholder = [] {
        // Pixels per unit equals the size, so the square is 32 / 32 = 1 unit wide.
        auto s = std::make_shared<Sprite>("Missing", PlaceholderSource(), Vector2{0.5f, 0.5f}, float(kPlaceholderSize),
                                          SpriteBorder{});
        s->placeholder_ = true;
        return s;
    }();
    return placeholder;
}

std::shared_ptr<const Sprite> Sprite::FromPixels(std::string name, int width, int height, std::vector<uint8_t> rgba) {
    // A 2 x 2 picture needs exactly 16 bytes. The sizes are widened before multiplying so that
    // large ones do not overflow int.
    if (width <= 0 || height <= 0 || rgba.size() != size_t(width) * size_t(height) * 4) {
        Log::Error("Sprite " + name + ": the picture's bytes do not match its size");
        return Placeholder();
    }
    auto sprite = std::make_shared<Sprite>(std::move(name), SpriteSource{}, Vector2{0.5f, 0.5f}, 100.f, SpriteBorder{});
    // Marked as loaded so that Load does not look for an image file and overwrite these bytes.
    sprite->loaded_ = true;
    sprite->width_ = width;
    sprite->height_ = height;
    sprite->pixels_ = std::move(rgba);
    return sprite;
}

int Sprite::Width() const {
    Load();
    return width_;
}

int Sprite::Height() const {
    Load();
    return height_;
}

const std::vector<uint8_t>& Sprite::Pixels() const {
    Load();
    // A shape's own pixels are made only when asked for: drawing mostly wants other sizes.
    if (pixels_.empty() && source_.IsDrawn()) pixels_ = ShapeRasterizer::Rasterize(source_);
    return pixels_;
}

std::vector<uint8_t> Sprite::PixelsAt(int width, int height) const {
    Load();
    width = std::max(1, width);
    height = std::max(1, height);
    if (source_.IsDrawn()) {
        SpriteSource scaled = source_;
        // Positions and sizes stretch per axis, but radii and line widths use the smaller factor
        // to keep corners round. From 100 x 50 to 200 x 50, kx = 2 and ky = 1, so a radius of 8
        // stays 8.
        float kx = float(width) / float(width_), ky = float(height) / float(height_), k = std::min(kx, ky);
        scaled.width = width;
        scaled.height = height;
        scaled.radius *= k;
        scaled.thickness *= k;
        scaled.outlineWidth *= k;
        for (SpriteLayer& layer : scaled.layers) {
            layer.centre = {layer.centre.x * kx, layer.centre.y * ky};
            layer.size = {layer.size.x * kx, layer.size.y * ky};
            layer.radius *= k;
            layer.thickness *= k;
            layer.outlineWidth *= k;
            layer.grow *= k;
        }
        return ShapeRasterizer::Rasterize(scaled);
    }
    if (width == width_ && height == height_) return pixels_;
    std::vector<uint8_t> out(size_t(width) * size_t(height) * 4);
    // Both surfaces only wrap the vectors' memory, so freeing them leaves the pixels alone. The
    // stretch just reads the source, which makes the const_cast harmless. If either surface cannot
    // be made, the result stays transparent black.
    SDL_Surface* from = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<uint8_t*>(pixels_.data()), width_, height_, 32,
                                                           width_ * 4, SDL_PIXELFORMAT_RGBA32);
    SDL_Surface* to = SDL_CreateRGBSurfaceWithFormatFrom(out.data(), width, height, 32, width * 4, SDL_PIXELFORMAT_RGBA32);
    if (from && to) SDL_SoftStretchLinear(from, nullptr, to, nullptr);
    if (from) SDL_FreeSurface(from);
    if (to) SDL_FreeSurface(to);
    return out;
}

void Sprite::Load() const {
    if (loaded_) return;
    // Set before the attempt, so a broken image is tried and logged once, not on each call.
    loaded_ = true;
    if (source_.IsDrawn()) {
        width_ = std::max(1, source_.width);
        height_ = std::max(1, source_.height);
        return;
    }
    SDL_Surface* image = IMG_Load(imageFile_.c_str());
    bool ok = image && CopyPixels(image, width_, height_, pixels_);
    if (image) SDL_FreeSurface(image);
    if (ok) return;
    Log::Error("Sprite " + name_ + ": the image " + source_.imagePath + " cannot be loaded (" + IMG_GetError() + ")");
    SpriteSource stand = PlaceholderSource();
    // Only the size and pixels are replaced; the sprite keeps its own name, id, pivot and pixels
    // per unit.
    width_ = height_ = kPlaceholderSize;
    pixels_ = ShapeRasterizer::Rasterize(stand);
}

}  // namespace engine
