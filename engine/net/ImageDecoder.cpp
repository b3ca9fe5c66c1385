/*
 * Turns encoded picture bytes into a plain RGBA buffer: SDL_image decodes them, the size is
 * checked against the limits, and the surface is converted and copied out row by row. Each refusal
 * logs a warning and returns nullopt, having freed the surface it held.
 */
#include "engine/net/ImageDecoder.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cstring>

#include "engine/core/Log.h"

namespace engine {

std::optional<DecodedImage> ImageDecoder::Decode(const std::string& bytes, const ImageDecodeDef& def) {
    // SDL_RWFromConstMem takes an int length, so a size above INT32_MAX could not be passed on.
    if (bytes.empty() || bytes.size() > size_t(INT32_MAX)) {
        Log::Warning("ImageDecoder: no picture in an empty download");
        return std::nullopt;
    }
    SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), int(bytes.size()));
    // The 1 makes IMG_Load_RW close rw itself, on failure too.
    SDL_Surface* loaded = rw ? IMG_Load_RW(rw, 1) : nullptr;
    if (!loaded) {
        Log::Warning(std::string("ImageDecoder: not a picture: ") + IMG_GetError());
        return std::nullopt;
    }
    if (loaded->w <= 0 || loaded->h <= 0 || loaded->w > def.maxWidth || loaded->h > def.maxHeight) {
        Log::Warning("ImageDecoder: refused a picture of " + std::to_string(loaded->w) + " x " +
                     std::to_string(loaded->h) + " (at most " + std::to_string(def.maxWidth) + " x " +
                     std::to_string(def.maxHeight) + ")");
        SDL_FreeSurface(loaded);
        return std::nullopt;
    }
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    if (!rgba) {
        Log::Warning("ImageDecoder: cannot convert the picture");
        return std::nullopt;
    }
    DecodedImage image;
    image.width = rgba->w;
    image.height = rgba->h;
    image.pixels.resize(size_t(image.width) * image.height * 4);
    SDL_LockSurface(rgba);
    // SDL may pad rows, so the source steps by pitch and the target by width * 4: at width 3, row
    // 2 lands at byte 24.
    for (int y = 0; y < image.height; ++y)
        std::memcpy(image.pixels.data() + size_t(y) * image.width * 4,
                    static_cast<const uint8_t*>(rgba->pixels) + size_t(y) * rgba->pitch, size_t(image.width) * 4);
    SDL_UnlockSurface(rgba);
    SDL_FreeSurface(rgba);
    return image;
}

}  // namespace engine
