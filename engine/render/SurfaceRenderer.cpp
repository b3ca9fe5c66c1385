/*
 * Gives the shared SDL drawing code a memory surface as its target, then reads that surface back
 * as a PNG or as single pixels. SDL may queue draw commands, so the readers flush before touching
 * the pixels.
 */
#include "engine/render/SurfaceRenderer.h"

#include <algorithm>

#include <SDL.h>

#include "engine/core/Log.h"
#include "engine/render/PngWriter.h"

namespace engine {

SurfaceRenderer::SurfaceRenderer(int width, int height) {
    surface_ = SDL_CreateRGBSurfaceWithFormat(0, std::max(1, width), std::max(1, height), 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_Renderer* renderer = surface_ ? SDL_CreateSoftwareRenderer(surface_) : nullptr;
    if (!renderer) Log::Error(std::string("The off-screen picture cannot be made: ") + SDL_GetError());
    // Attached even when null, which is what makes IsReady() return false.
    Attach(renderer, width, height);
    SetSizedCopies(true);
}

// The order matters: textures belong to the renderer, and the software renderer draws into the
// surface, so the surface is freed last.
SurfaceRenderer::~SurfaceRenderer() {
    ReleaseTextures();
    if (Sdl()) SDL_DestroyRenderer(Sdl());
    if (surface_) SDL_FreeSurface(surface_);
}

void SurfaceRenderer::EndFrame() {
    if (Sdl()) SDL_RenderFlush(Sdl());
}

bool SurfaceRenderer::SavePng(const std::string& path) {
    if (!IsReady()) {
        Log::Error("Cannot write the screenshot " + path + ": there is no off-screen picture");
        return false;
    }
    SDL_RenderFlush(Sdl());
    std::string error;
    // Frames are opaque, so the straight colour of the surface is also premultiplied.
    if (!PngWriter::WritePremultiplied(path, static_cast<const uint32_t*>(surface_->pixels), surface_->w, surface_->h,
                                       surface_->pitch, error)) {
        Log::Error("Cannot write the screenshot " + path + ": " + error);
        return false;
    }
    Log::Info("Screenshot written to " + path);
    return true;
}

Color SurfaceRenderer::PixelAt(int x, int y) {
    if (!IsReady() || x < 0 || y < 0 || x >= Width() || y >= Height()) return Color::Clear();
    SDL_RenderFlush(Sdl());
    // Surface rows run from the top while y counts from the bottom: at height 720, y = 0 reads row
    // 719. The pitch is in bytes, and a pixel takes 4.
    int row = Height() - 1 - y;
    SDL_LockSurface(surface_);
    Uint32 value = *reinterpret_cast<Uint32*>(static_cast<Uint8*>(surface_->pixels) + row * surface_->pitch + x * 4);
    SDL_UnlockSurface(surface_);
    Uint8 r, g, b, a;
    SDL_GetRGBA(value, surface_->format, &r, &g, &b, &a);
    return Color::FromBytes(r, g, b, a);
}

}  // namespace engine
