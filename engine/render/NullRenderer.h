#pragma once
#include "engine/render/Renderer.h"
#include "engine/render/Screen.h"

namespace engine {

// A backend that draws nothing and counts what it was asked to draw (tests, headless runs).
class NullRenderer : public Renderer {
public:
    struct Counts {
        int frames = 0, sprites = 0, texts = 0, lines = 0, rects = 0, geometry = 0, masks = 0;
    };

    explicit NullRenderer(int width = Screen::kDefaultWidth, int height = Screen::kDefaultHeight);

    int Width() const override { return width_; }
    int Height() const override { return height_; }
    void BeginFrame(Color background) override;
    void EndFrame() override {}
    void DrawSprite(const Sprite&, const SpriteDraw&) override { ++counts_.sprites; }
    void DrawText(const std::string&, const TextDraw&) override { ++counts_.texts; }
    void DrawPolyline(const std::vector<Vector2>&, const LineStyle&) override { ++counts_.lines; }
    void FillRect(const Rect&, Color) override { ++counts_.rects; }
    void DrawGeometry(const Sprite*, const std::vector<Vertex>&, const std::vector<int>&) override { ++counts_.geometry; }
    void DrawMask(const MaskDraw&) override { ++counts_.masks; }
    // Nothing it is given is ever seen.
    bool DrawsPixels() const override { return false; }
    void PushClip(const Rect&) override {}
    void PopClip() override {}
    bool SavePng(const std::string& path) override;

    // What the last frame drew (frames counts every frame begun).
    const Counts& LastFrame() const { return counts_; }

private:
    int width_, height_;
    Counts counts_;
};

}  // namespace engine
