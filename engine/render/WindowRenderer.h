#pragma once
#include <string>

#include <SDL_rect.h>

struct SDL_Window;

#include "engine/core/Vector2.h"
#include "engine/render/SdlRenderer.h"

namespace engine {

class Window;

// Draws into the window: the frame is drawn at the size of the largest 9:16 area that fits the
// window's pixels, then shown centred with bars on the sides that do not fit. Resizing the window
// resizes the picture (text and shapes stay sharp).
class WindowRenderer : public SdlRenderer {
public:
    static constexpr float kContentAspect = 9.f / 16.f;

    explicit WindowRenderer(const Window& window);
    ~WindowRenderer() override;

    void BeginFrame(Color background) override;
    void EndFrame() override;
    bool SavePng(const std::string& path) override;

    // A point in window coordinates (as mouse events give them, origin top-left) as a screen point
    // of the picture (origin bottom-left); it may lie outside the picture.
    Vector2 WindowToScreen(float x, float y) const;

private:
    void FitContent();

    SDL_Window* window_;
    SDL_Texture* target_ = nullptr;
    SDL_Rect content_{0, 0, 1, 1};  // in the window's output pixels
};

}  // namespace engine
