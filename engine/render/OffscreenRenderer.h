#pragma once
#include <string>

#include "engine/render/RecordedFrame.h"
#include "engine/render/Renderer.h"
#include "engine/render/Screen.h"
#include "engine/render/PixmanRenderer.h"

namespace engine {

// The headless picture backend: no display needed. Each frame's draw calls are recorded, and
// the last frame is composited (PixmanRenderer) only when its picture is read (a screenshot, a
// pixel), so frames nobody looks at cost almost nothing.
class OffscreenRenderer : public Renderer {
public:
    explicit OffscreenRenderer(int width = Screen::kDefaultWidth, int height = Screen::kDefaultHeight);

    // False (logged at construction) when the picture could not be made.
    bool IsReady() const { return surface_.IsReady(); }

    int Width() const override { return surface_.Width(); }
    int Height() const override { return surface_.Height(); }
    void BeginFrame(Color background) override;
    void EndFrame() override {}
    void DrawSprite(const Sprite& sprite, const SpriteDraw& draw) override;
    void DrawText(const std::string& text, const TextDraw& draw) override { frame_.AddText(text, draw); }
    void DrawPolyline(const std::vector<Vector2>& points, const LineStyle& style) override {
        frame_.AddPolyline(points, style);
    }
    void FillRect(const Rect& rect, Color color) override { frame_.AddFill(rect, color); }
    void DrawGeometry(const Sprite* sprite, const std::vector<Vertex>& vertices, const std::vector<int>& indices) override;
    void DrawMask(const MaskDraw& mask) override { frame_.AddMask(mask); }
    void PushClip(const Rect& rect) override { frame_.AddPushClip(rect); }
    void PopClip() override { frame_.AddPopClip(); }
    bool SavePng(const std::string& path) override;

    // The colour of a pixel of the last frame, by screen point (origin bottom-left).
    Color PixelAt(int x, int y);
    // Draws the recorded frame into the picture now (once per frame).
    void Paint();
    const RecordedFrame& Recorded() const { return frame_; }
    // The compositor holding the picture.
    const PixmanRenderer& Picture() const { return surface_; }

private:
    // The sprite as a shared object, so the recording keeps it alive; null (logged) otherwise.
    std::shared_ptr<const Sprite> Keep(const Sprite& sprite);

    PixmanRenderer surface_;
    RecordedFrame frame_;
    bool painted_ = false;
};

}  // namespace engine
