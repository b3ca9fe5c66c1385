#pragma once
#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/render/Renderer.h"

struct SDL_Renderer;
struct SDL_Texture;
struct SDL_Rect;

namespace engine {

// Drawing on an SDL_Renderer: sprites become cached textures (made once from their pixels),
// text lines are rendered by SDL_ttf and cached while they keep being drawn, lines and free
// geometry are triangles. The window and off-screen backends derive from it and own the target.
class SdlRenderer : public Renderer {
public:
    ~SdlRenderer() override;
    SdlRenderer(const SdlRenderer&) = delete;
    SdlRenderer& operator=(const SdlRenderer&) = delete;

    int Width() const override { return width_; }
    int Height() const override { return height_; }

    void DrawSprite(const Sprite& sprite, const SpriteDraw& draw) override;
    void DrawText(const std::string& text, const TextDraw& draw) override;
    void DrawPolyline(const std::vector<Vector2>& points, const LineStyle& style) override;
    void FillRect(const Rect& rect, Color color) override;
    void DrawGeometry(const Sprite* sprite, const std::vector<Vertex>& vertices, const std::vector<int>& indices) override;
    void PushClip(const Rect& rect) override;
    void PopClip() override;

protected:
    SdlRenderer() = default;
    // The renderer drawn on and the size of the picture. Textures made for an earlier renderer are dropped.
    void Attach(SDL_Renderer* renderer, int width, int height);
    void Resize(int width, int height);
    SDL_Renderer* Sdl() const { return sdl_; }
    // Clears the current target to the colour and starts the frame's bookkeeping.
    void StartFrame(Color background);
    // Drops the textures and detaches (before the SDL renderer goes away).
    void ReleaseTextures();

private:
    struct TextTexture {
        SDL_Texture* texture = nullptr;
        int width = 0, height = 0;
        long lastFrame = 0;
    };

    SDL_Texture* SpriteTexture(const Sprite& sprite);
    const TextTexture* LineTexture(const std::string& line, FontStyle style, int pixelSize);
    void DrawPiece(SDL_Texture* texture, const SDL_Rect& source, const Rect& dest, const SpriteDraw& draw, Vector2 pivot);
    void DrawSliced(SDL_Texture* texture, const Sprite& sprite, const SpriteDraw& draw, Vector2 pivot);
    void ApplyClip();
    bool ClippedAway() const { return clippedAway_; }

    SDL_Renderer* sdl_ = nullptr;
    int width_ = 1, height_ = 1;
    long frame_ = 0;
    uint64_t spriteGeneration_ = 0;
    std::unordered_map<uint64_t, SDL_Texture*> spriteTextures_;
    std::unordered_map<std::string, TextTexture> textTextures_;
    std::vector<Rect> clips_;
    bool clippedAway_ = false;
};

}  // namespace engine
