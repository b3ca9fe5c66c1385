#pragma once
#include <string>

#include <SDL_rect.h>

struct SDL_Window;

#include "engine/core/Vector2.h"
#include <memory>

#include "engine/render/PixmanRenderer.h"
#include "engine/render/SdlRenderer.h"

namespace engine {

class Window;

// Draws into the window: the frame is drawn at the size of the largest 9:16 area that fits the
// window's pixels, then shown centred with bars on the sides that do not fit. Resizing the window
// resizes the picture (text and shapes stay sharp). With an accelerated SDL renderer the frame is
// drawn by it; without one (SDL's software renderer) the frame is composited in memory by the
// same PixmanRenderer the off-screen backend uses and shown as one streaming texture, so its
// screenshots are the off-screen ones.
class WindowRenderer : public SdlRenderer {
public:
    static constexpr float kContentAspect = 9.f / 16.f;

    explicit WindowRenderer(const Window& window);
    ~WindowRenderer() override;

    void BeginFrame(Color background) override;
    void EndFrame() override;
    bool SavePng(const std::string& path) override;
    void DrawSprite(const Sprite& sprite, const SpriteDraw& draw) override;
    void DrawText(const std::string& text, const TextDraw& draw) override;
    void DrawPolyline(const std::vector<Vector2>& points, const LineStyle& style) override;
    void FillRect(const Rect& rect, Color color) override;
    void DrawGeometry(const Sprite* sprite, const std::vector<Vertex>& vertices, const std::vector<int>& indices) override;
    void DrawMask(const MaskDraw& mask) override;
    void PushClip(const Rect& rect) override;
    void PopClip() override;

    // True when frames are composited in memory (the window has no accelerated renderer).
    bool IsComposited() const { return composited_ != nullptr; }

    // A point in window coordinates (as mouse events give them, origin top-left) as a screen point
    // of the picture (origin bottom-left); it may lie outside the picture.
    Vector2 WindowToScreen(float x, float y) const;

private:
    void FitContent();

    SDL_Window* window_;
    SDL_Texture* target_ = nullptr;                // accelerated: the frame's render target
    std::unique_ptr<PixmanRenderer> composited_;   // software: the frame in memory
    SDL_Texture* stream_ = nullptr;                // software: the frame shown
    SDL_Rect content_{0, 0, 1, 1};  // in the window's output pixels
    SDL_Point output_{1, 1};        // the window's size in output pixels at the last fit
};

}  // namespace engine
