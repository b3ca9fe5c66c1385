#pragma once
#include <string>

#include "engine/render/Screen.h"
#include "engine/render/SdlRenderer.h"

struct SDL_Surface;

namespace engine {

// Draws at once into a picture in memory with SDL's software renderer: no display needed. The
// off-screen backend composites with PixmanRenderer instead; this one draws what the window's SDL
// renderer draws, for comparing the two.
class SurfaceRenderer : public SdlRenderer {
public:
    explicit SurfaceRenderer(int width = Screen::kDefaultWidth, int height = Screen::kDefaultHeight);
    ~SurfaceRenderer() override;

    // False (logged at construction) when the picture could not be made; draws then do nothing.
    bool IsReady() const { return Sdl() != nullptr; }

    void BeginFrame(Color background) override { StartFrame(background); }
    void EndFrame() override;
    bool SavePng(const std::string& path) override;

    // The colour of a pixel of the last frame, by screen point (origin bottom-left); clear outside.
    Color PixelAt(int x, int y);

private:
    SDL_Surface* surface_ = nullptr;
};

}  // namespace engine
