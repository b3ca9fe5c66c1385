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
// geometry are triangles, a coverage mask is a small texture stretched over the picture with linear
// filtering. The window and off-screen backends derive from it and own the target.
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
    void DrawMask(const MaskDraw& mask) override;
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
    // Draws stretched sprites from copies made at the drawn size, for renderers whose own scaling
    // is slow (the software one): shapes are rasterised again at that size, images stretched once.
    void SetSizedCopies(bool on) { sizedCopies_ = on; }

private:
    struct CachedTexture {
        SDL_Texture* texture = nullptr;
        int width = 0, height = 0;
        long lastFrame = 0;
    };
    struct SizedKey {
        uint64_t sprite;
        int width, height;
        bool operator==(const SizedKey&) const = default;
    };
    struct SizedKeyHash {
        size_t operator()(const SizedKey& k) const {
            return std::hash<uint64_t>()(k.sprite * 1000003u ^ uint64_t(k.width) << 20 ^ uint64_t(k.height));
        }
    };

    SDL_Texture* SpriteTexture(const Sprite& sprite);
    SDL_Texture* MakeTexture(const std::vector<uint8_t>& rgba, int width, int height, const std::string& name);
    // The sprite's copy at that size; null when it cannot be made.
    SDL_Texture* SizedTexture(const Sprite& sprite, int width, int height);
    const CachedTexture* LineTexture(const std::string& line, FontStyle style, int pixelSize);
    void DrawPatch(SDL_Texture* texture, const SDL_Rect& source, const Rect& dest, const SpriteDraw& draw, Vector2 pivot);
    void DrawSliced(SDL_Texture* texture, const Sprite& sprite, const SpriteDraw& draw, Vector2 pivot);
    void ApplyClip();
    bool ClippedAway() const { return clippedAway_; }

    SDL_Renderer* sdl_ = nullptr;
    int width_ = 1, height_ = 1;
    long frame_ = 0;
    uint64_t spriteGeneration_ = 0;
    std::unordered_map<uint64_t, SDL_Texture*> spriteTextures_;
    std::unordered_map<std::string, CachedTexture> textTextures_;
    std::unordered_map<SizedKey, CachedTexture, SizedKeyHash> sizedTextures_;
    bool sizedCopies_ = false;
    CachedTexture mask_;  // the last mask's points, one texel each
    std::vector<uint8_t> maskPixels_;
    std::vector<Rect> clips_;
    bool clippedAway_ = false;
};

}  // namespace engine
