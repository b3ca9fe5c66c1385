#pragma once
#include <string>

#include "engine/render/Screen.h"
#include "engine/render/SdlRenderer.h"

struct SDL_Surface;

namespace engine {

// Draws into a picture in memory with SDL's software renderer: no display needed. Headless
// screenshots and tests of what the game draws.
class OffscreenRenderer : public SdlRenderer {
public:
    explicit OffscreenRenderer(int width = Screen::kDefaultWidth, int height = Screen::kDefaultHeight);
    ~OffscreenRenderer() override;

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
