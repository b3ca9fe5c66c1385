/*
 * Draws the engine's primitives through SDL, turning y-up screen coordinates into SDL's y-down
 * ones. Textures are made on first use and cached: sprites until the sprite library's generation
 * changes, text lines and sized copies until they go unused for a while, and one mask texture
 * while its grid size stays the same. Attach has to supply the SDL renderer first; StartFrame then
 * advances the counter that dates cache entries and clears the clip stack. The cached textures
 * belong to this class, which destroys them itself.
 */
#include "engine/render/SdlRenderer.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/Mathf.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteLibrary.h"

namespace engine {
namespace {
constexpr long kTextKeepFrames = 120;  // a text line not drawn for this long gives its texture back
constexpr int kJoinSegments = 8;
constexpr int kMaxSizedSide = 2048;       // larger draws scale the sprite's own texture
constexpr size_t kMaxSizedCopies = 1024;  // beyond this many copies the cache starts again

// Drops cached textures not used in the last kTextKeepFrames frames.
template <class Map>
void DropStale(Map& cache, long frame) {
    // Erasing an entry drops only the pointer, so the texture is destroyed first. One last used in
    // frame 10 survives frame 130 and goes in frame 131.
    std::erase_if(cache, [frame](auto& entry) {
        bool stale = frame - entry.second.lastFrame > kTextKeepFrames;
        if (stale) SDL_DestroyTexture(entry.second.texture);
        return stale;
    });
}

// Clamping first keeps values outside 0..1 from wrapping round in the byte; 0.5 becomes 128.
Uint8 Byte(float v) { return Uint8(std::lround(Mathf::Clamp01(v) * 255)); }
SDL_Color ToSdl(Color c) { return {Byte(c.r), Byte(c.g), Byte(c.b), Byte(c.a)}; }

// The mods stay on a texture until set again, so every draw from a shared texture has to set its
// own.
void SetMods(SDL_Texture* texture, Color c) {
    SDL_SetTextureColorMod(texture, Byte(c.r), Byte(c.g), Byte(c.b));
    SDL_SetTextureAlphaMod(texture, Byte(c.a));
}

SDL_RendererFlip Flip(bool x, bool y) {
    return SDL_RendererFlip((x ? SDL_FLIP_HORIZONTAL : 0) | (y ? SDL_FLIP_VERTICAL : 0));
}

Rect Intersect(const Rect& a, const Rect& b) {
    float x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
    float x1 = std::min(a.x + a.width, b.x + b.width), y1 = std::min(a.y + a.height, b.y + b.height);
    // Rectangles that do not meet give size 0, not a negative one: spans 0..10 and 20..30 give x
    // 20, width 0.
    return {x0, y0, std::max(0.f, x1 - x0), std::max(0.f, y1 - y0)};
}

// Appends a quad for the segment a-b with half widths ha and hb.
void AddSegment(std::vector<SDL_Vertex>& v, std::vector<int>& idx, SDL_FPoint a, SDL_FPoint b, float ha, float hb,
                SDL_Color ca, SDL_Color cb) {
    float dx = b.x - a.x, dy = b.y - a.y, len = std::sqrt(dx * dx + dy * dy);
    // Points this close give no usable direction, and dividing by a zero length would spoil the
    // vertices.
    if (len < 1e-4f) return;
    // The unit normal of the segment; from (0, 0) to (10, 0) it is (0, 1), so a half width of 2
    // puts the first corners at y 2 and -2.
    float nx = -dy / len, ny = dx / len;
    int base = int(v.size());
    v.push_back({{a.x + nx * ha, a.y + ny * ha}, ca, {0, 0}});
    v.push_back({{a.x - nx * ha, a.y - ny * ha}, ca, {0, 0}});
    v.push_back({{b.x + nx * hb, b.y + ny * hb}, cb, {0, 0}});
    v.push_back({{b.x - nx * hb, b.y - ny * hb}, cb, {0, 0}});
    idx.insert(idx.end(), {base, base + 1, base + 2, base + 1, base + 3, base + 2});
}

// Appends a round join: a small fan around the point.
void AddJoin(std::vector<SDL_Vertex>& v, std::vector<int>& idx, SDL_FPoint p, float radius, SDL_Color c) {
    int centre = int(v.size());
    v.push_back({p, c, {0, 0}});
    for (int i = 0; i < kJoinSegments; ++i) {
        float a = 2 * Mathf::PI * float(i) / kJoinSegments;
        v.push_back({{p.x + std::cos(a) * radius, p.y + std::sin(a) * radius}, c, {0, 0}});
        // The modulo closes the fan: the last triangle ends on the first rim vertex.
        idx.insert(idx.end(), {centre, centre + 1 + i, centre + 1 + (i + 1) % kJoinSegments});
    }
}
}  // namespace

// SDL frees a renderer's textures along with it, so this has to run, or Attach be called with
// another renderer or null, while the old SDL renderer still exists.
SdlRenderer::~SdlRenderer() { ReleaseTextures(); }

void SdlRenderer::Attach(SDL_Renderer* renderer, int width, int height) {
    // A texture works only with the SDL renderer that made it, so the caches cannot carry over.
    ReleaseTextures();
    sdl_ = renderer;
    Resize(width, height);
    // Lets FillRect honour its colour's alpha.
    if (sdl_) SDL_SetRenderDrawBlendMode(sdl_, SDL_BLENDMODE_BLEND);
}

void SdlRenderer::Resize(int width, int height) {
    width_ = std::max(1, width);
    height_ = std::max(1, height);
}

void SdlRenderer::ReleaseTextures() {
    for (auto& [id, texture] : spriteTextures_) SDL_DestroyTexture(texture);
    for (auto& [key, text] : textTextures_) SDL_DestroyTexture(text.texture);
    for (auto& [key, sized] : sizedTextures_) SDL_DestroyTexture(sized.texture);
    if (mask_.texture) SDL_DestroyTexture(mask_.texture);
    spriteTextures_.clear();
    textTextures_.clear();
    sizedTextures_.clear();
    // Clearing the record as well makes DrawMask build a new texture and keeps a repeated release
    // harmless.
    mask_ = {};
}

void SdlRenderer::StartFrame(Color background) {
    // Counted before the stale check, which compares against this number.
    ++frame_;
    clips_.clear();
    clippedAway_ = false;
    if (!sdl_) return;
    // SDL keeps its clip rectangle between frames, so one left by an unmatched push would cut into
    // this frame.
    SDL_RenderSetClipRect(sdl_, nullptr);
    if (spriteGeneration_ != SpriteLibrary::Generation()) {
        for (auto& [id, texture] : spriteTextures_) SDL_DestroyTexture(texture);
        spriteTextures_.clear();
        spriteGeneration_ = SpriteLibrary::Generation();
    }
    DropStale(textTextures_, frame_);
    DropStale(sizedTextures_, frame_);
    SDL_Color c = ToSdl(background);
    // The background is opaque whatever alpha it was given.
    SDL_SetRenderDrawColor(sdl_, c.r, c.g, c.b, 255);
    SDL_RenderClear(sdl_);
}

// Needs width x height x 4 tightly packed bytes, as the row pitch below is width * 4. Returns
// null, after logging, when SDL cannot create the texture.
SDL_Texture* SdlRenderer::MakeTexture(const std::vector<uint8_t>& rgba, int width, int height, const std::string& name) {
    SDL_Texture* texture = SDL_CreateTexture(sdl_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, width, height);
    if (!texture) {
        Log::Error("Sprite " + name + " cannot become a texture: " + SDL_GetError());
        return nullptr;
    }
    SDL_UpdateTexture(texture, nullptr, rgba.data(), width * 4);
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
    return texture;
}

SDL_Texture* SdlRenderer::SpriteTexture(const Sprite& sprite) {
    if (!sdl_) return nullptr;
    if (auto it = spriteTextures_.find(sprite.Id()); it != spriteTextures_.end()) return it->second;
    SDL_Texture* texture = MakeTexture(sprite.Pixels(), sprite.Width(), sprite.Height(), sprite.Name());
    // A failure is not remembered, so the next draw tries again.
    if (texture) spriteTextures_[sprite.Id()] = texture;
    return texture;
}

// Returns a copy of the sprite resampled to exactly this size. The size is part of the key, so one
// sprite drawn at two sizes holds two entries.
SDL_Texture* SdlRenderer::SizedTexture(const Sprite& sprite, int width, int height) {
    SizedKey key{sprite.Id(), width, height};
    if (auto it = sizedTextures_.find(key); it != sizedTextures_.end()) {
        it->second.lastFrame = frame_;
        return it->second.texture;
    }
    // Emptying the cache destroys textures returned earlier, so a caller has to draw with the
    // result before asking for another.
    if (sizedTextures_.size() >= kMaxSizedCopies) {
        for (auto& [k, sized] : sizedTextures_) SDL_DestroyTexture(sized.texture);
        sizedTextures_.clear();
    }
    SDL_Texture* texture = MakeTexture(sprite.PixelsAt(width, height), width, height, sprite.Name());
    if (texture) sizedTextures_[key] = {texture, width, height, frame_};
    return texture;
}

void SdlRenderer::DrawPatch(SDL_Texture* texture, const SDL_Rect& source, const Rect& dest, const SpriteDraw& draw,
                            Vector2 pivot) {
    if (dest.width <= 0 || dest.height <= 0 || source.w <= 0 || source.h <= 0) return;
    // SDL wants the top edge measured downwards: in a picture 960 high, a rectangle at y 100 with
    // height 50 starts at 960 - 100 - 50 = 810.
    SDL_FRect d{dest.x, float(height_) - dest.y - dest.height, dest.width, dest.height};
    // The plain copy is much cheaper than the turning one in the software renderer.
    if (draw.rotation == 0 && !draw.flipX && !draw.flipY) {
        SDL_RenderCopyF(sdl_, texture, &source, &d);
        return;
    }
    // SDL takes the rotation centre relative to the destination's top-left corner.
    SDL_FPoint centre{pivot.x - d.x, (float(height_) - pivot.y) - d.y};
    // SDL turns clockwise for positive angles, hence the minus sign.
    SDL_RenderCopyExF(sdl_, texture, &source, &d, -double(draw.rotation), &centre, Flip(draw.flipX, draw.flipY));
}

void SdlRenderer::DrawSprite(const Sprite& sprite, const SpriteDraw& draw) {
    if (ClippedAway() || draw.rect.width <= 0 || draw.rect.height <= 0) return;
    SDL_Texture* texture = SpriteTexture(sprite);
    if (!texture) return;
    SetMods(texture, draw.color);
    // The pivot becomes a screen point, so that all patches of a sliced sprite can turn about the
    // same place.
    Vector2 pivot{draw.rect.x + draw.pivot.x * draw.rect.width, draw.rect.y + draw.pivot.y * draw.rect.height};
    if (draw.sliceScale > 0 && !sprite.Border().IsZero()) return DrawSliced(texture, sprite, draw, pivot);
    int dw = int(std::lround(draw.rect.width)), dh = int(std::lround(draw.rect.height));
    bool stretched = dw != sprite.Width() || dh != sprite.Height();
    // Only a whole sprite drawn at another size gets its own copy; cut-outs, sliced draws and very
    // large sizes leave the scaling to SDL.
    if (sizedCopies_ && stretched && draw.sliceScale <= 0 && draw.uv == Rect{0, 0, 1, 1} && dw > 0 && dh > 0 &&
        dw <= kMaxSizedSide && dh <= kMaxSizedSide) {
        if (SDL_Texture* sized = SizedTexture(sprite, dw, dh)) {
            SetMods(sized, draw.color);
            // The destination takes the rounded size, so that each texel of the copy covers one
            // pixel: 99.6 wide is drawn as 100.
            Rect dest{draw.rect.x, draw.rect.y, float(dw), float(dh)};
            return DrawPatch(sized, SDL_Rect{0, 0, dw, dh}, dest, draw, pivot);
        }
    }
    float w = float(sprite.Width()), h = float(sprite.Height());
    const Rect& uv = draw.uv;
    // The uv rectangle counts from the bottom and texture rows from the top: in a sprite 100 high,
    // the lowest quarter (y 0, height 0.25) starts at row 75.
    SDL_Rect source{int(std::lround(uv.x * w)), int(std::lround((1 - uv.y - uv.height) * h)), int(std::lround(uv.width * w)),
                    int(std::lround(uv.height * h))};
    DrawPatch(texture, source, draw.rect, draw, pivot);
}

void SdlRenderer::DrawSliced(SDL_Texture* texture, const Sprite& sprite, const SpriteDraw& draw, Vector2 pivot) {
    const int w = sprite.Width(), h = sprite.Height();
    const SpriteBorder& b = sprite.Border();
    // Source edges in texture pixels: columns left to right, rows top to bottom.
    int l = std::clamp(int(b.left), 0, w), r = std::clamp(int(b.right), 0, w - l);
    int t = std::clamp(int(b.top), 0, h), bo = std::clamp(int(b.bottom), 0, h - t);
    const int sx[4] = {0, l, w - r, w};
    const int sy[4] = {0, t, h - bo, h};
    // Destination borders, shrunk together when the rectangle is smaller than they are. A flip
    // mirrors the layout: the source's right column lands on the left.
    const Rect& rect = draw.rect;
    float dl = float(draw.flipX ? r : l) * draw.sliceScale, dr = float(draw.flipX ? l : r) * draw.sliceScale;
    float db = float(draw.flipY ? t : bo) * draw.sliceScale, dt = float(draw.flipY ? bo : t) * draw.sliceScale;
    // Both sides shrink by the same factor: borders of 30 and 10 in a width of 20 become 15 and 5,
    // leaving no middle.
    if (dl + dr > rect.width) {
        float k = rect.width / (dl + dr);
        dl *= k;
        dr *= k;
    }
    if (db + dt > rect.height) {
        float k = rect.height / (db + dt);
        db *= k;
        dt *= k;
    }
    // Patch edges on whole pixels, shared by neighbours, so that no seam shows between patches.
    auto px = [](float v) { return std::round(v); };
    const float dx[4] = {px(rect.x), px(rect.x + dl), px(rect.x + rect.width - dr), px(rect.x + rect.width)};
    const float dy[4] = {px(rect.y), px(rect.y + db), px(rect.y + rect.height - dt), px(rect.y + rect.height)};  // bottom up
    for (int col = 0; col < 3; ++col) {
        // This only picks the mirrored cell; DrawPatch flips the pixels inside it.
        int scol = draw.flipX ? 2 - col : col;
        for (int row = 0; row < 3; ++row) {
            int srow = draw.flipY ? row : 2 - row;  // destination rows run bottom up, source rows top down
            SDL_Rect source{sx[scol], sy[srow], sx[scol + 1] - sx[scol], sy[srow + 1] - sy[srow]};
            Rect dest{dx[col], dy[row], dx[col + 1] - dx[col], dy[row + 1] - dy[row]};
            DrawPatch(texture, source, dest, draw, pivot);
        }
    }
}

const SdlRenderer::CachedTexture* SdlRenderer::LineTexture(const std::string& line, FontStyle style, int pixelSize) {
    // The text comes last, after two numbers, so a colon inside it cannot make two keys collide.
    std::string key = std::to_string(int(style)) + ':' + std::to_string(pixelSize) + ':' + line;
    if (auto it = textTextures_.find(key); it != textTextures_.end()) {
        it->second.lastFrame = frame_;
        return &it->second;
    }
    TTF_Font* font = Fonts::Get(style, float(pixelSize));
    if (!font) return nullptr;
    // Rendered in white so that the colour mod can tint it, and one texture serves every colour.
    SDL_Surface* surface = TTF_RenderUTF8_Blended(font, line.c_str(), SDL_Color{255, 255, 255, 255});
    if (!surface) return nullptr;
    SDL_Texture* texture = SDL_CreateTextureFromSurface(sdl_, surface);
    // The size is copied before the surface that holds it is freed.
    CachedTexture entry{texture, surface->w, surface->h, frame_};
    SDL_FreeSurface(surface);
    if (!texture) return nullptr;
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
    return &(textTextures_[key] = entry);
}

void SdlRenderer::DrawText(const std::string& text, const TextDraw& draw) {
    if (!sdl_ || ClippedAway() || text.empty() || draw.color.a <= 0) return;
    // A whole pixel size keeps small variations from filling the cache with near-identical lines.
    int px = Fonts::RoundSize(draw.pixelSize);
    TextLayout layout = Fonts::Layout(text, float(px), draw.style, draw.lineSpacing);
    // Relies on the order of the TextAnchor list: LowerCenter is 7, giving column 1 and band 2, so
    // the block is centred across and its top lies one block height above the position.
    int column = int(draw.anchor) % 3, band = int(draw.anchor) / 3;  // 0 left/upper, 1 centre/middle, 2 right/lower
    float left = draw.position.x - layout.size.x * 0.5f * float(column);
    float top = draw.position.y + layout.size.y * 0.5f * float(band);
    SpriteDraw patch;
    patch.rotation = draw.rotation;
    for (size_t i = 0; i < layout.lines.size(); ++i) {
        const auto& line = layout.lines[i];
        if (line.text.empty()) continue;
        const CachedTexture* tex = LineTexture(line.text, draw.style, px);
        if (!tex) continue;
        // Alignment counts halves of the spare width: a line of 120 in a block of 200 moves by 0,
        // 40 or 80.
        float x = left + (layout.size.x - line.width) * 0.5f * float(int(draw.alignment));
        float lineTop = top - layout.lineHeight * float(i);
        SetMods(tex->texture, draw.color);
        // Whole-pixel positions at the texture's own size keep unrotated text from being blurred
        // by filtering.
        Rect dest{std::round(x), std::round(lineTop) - float(tex->height), float(tex->width), float(tex->height)};
        // Every line turns about the anchor point, so a rotated block stays together.
        DrawPatch(tex->texture, SDL_Rect{0, 0, tex->width, tex->height}, dest, patch, draw.position);
    }
}

void SdlRenderer::DrawPolyline(const std::vector<Vector2>& points, const LineStyle& style) {
    if (!sdl_ || ClippedAway() || points.size() < 2) return;
    std::vector<SDL_FPoint> p;
    for (auto& q : points) p.push_back({q.x, float(height_) - q.y});
    // Closing a line of two points would only retrace it, so a loop needs three.
    bool loop = style.loop && p.size() > 2;
    size_t segments = loop ? p.size() : p.size() - 1;
    // Width and colour follow the distance travelled along the line.
    std::vector<float> along(p.size() + 1, 0.f);
    for (size_t i = 0; i < segments; ++i) {
        SDL_FPoint a = p[i], b = p[(i + 1) % p.size()];
        along[i + 1] = along[i] + std::hypot(b.x - a.x, b.y - a.y);
    }
    // The floor avoids dividing by zero when all points coincide.
    float total = std::max(along[segments], 1e-4f);
    // Halved, because segments and joins are built outwards from the centre line.
    auto widthAt = [&](size_t i) { return Mathf::LerpUnclamped(style.startWidth, style.endWidth, along[i] / total) * 0.5f; };
    auto colourAt = [&](size_t i) { return ToSdl(Color::Lerp(style.startColor, style.endColor, along[i] / total)); };
    std::vector<SDL_Vertex> v;
    std::vector<int> idx;
    for (size_t i = 0; i < segments; ++i)
        AddSegment(v, idx, p[i], p[(i + 1) % p.size()], widthAt(i), widthAt(i + 1), colourAt(i), colourAt(i + 1));
    // An open line gets joins at its inner points only, a loop at every point. Lines under 3
    // pixels wide at a point go without one there.
    for (size_t i = loop ? 0 : 1; i < (loop ? p.size() : p.size() - 1); ++i)
        if (widthAt(i) >= 1.5f) AddJoin(v, idx, p[i], widthAt(i), colourAt(i));
    if (!idx.empty()) SDL_RenderGeometry(sdl_, nullptr, v.data(), int(v.size()), idx.data(), int(idx.size()));
}

void SdlRenderer::FillRect(const Rect& rect, Color color) {
    if (!sdl_ || ClippedAway() || rect.width <= 0 || rect.height <= 0) return;
    SDL_Color c = ToSdl(color);
    SDL_SetRenderDrawColor(sdl_, c.r, c.g, c.b, c.a);
    SDL_FRect r{rect.x, float(height_) - rect.y - rect.height, rect.width, rect.height};
    SDL_RenderFillRectF(sdl_, &r);
}

void SdlRenderer::DrawGeometry(const Sprite* sprite, const std::vector<Vertex>& vertices, const std::vector<int>& indices) {
    if (!sdl_ || ClippedAway() || indices.size() < 3) return;
    SDL_Texture* texture = sprite ? SpriteTexture(*sprite) : nullptr;
    if (sprite && !texture) return;
    // The vertices carry their own colours, so a tint left on the texture by an earlier sprite
    // draw has to be reset.
    if (texture) SetMods(texture, Color::White());
    std::vector<SDL_Vertex> v;
    v.reserve(vertices.size());
    for (auto& q : vertices) v.push_back({{q.position.x, float(height_) - q.position.y}, ToSdl(q.color), {q.uv.x, 1 - q.uv.y}});
    std::vector<int> idx;
    for (int i : indices)
        if (i >= 0 && size_t(i) < v.size()) idx.push_back(i);
    // SDL expects whole triangles, so 8 remaining indices are cut to 6.
    idx.resize(idx.size() / 3 * 3);
    if (!idx.empty()) SDL_RenderGeometry(sdl_, texture, v.data(), int(v.size()), idx.data(), int(idx.size()));
}

void SdlRenderer::DrawMask(const MaskDraw& mask) {
    if (!sdl_ || ClippedAway() || !CheckMask(mask) || mask.rect.width <= 0 || mask.rect.height <= 0) return;
    if (!mask_.texture || mask_.width != mask.columns || mask_.height != mask.rows) {
        if (mask_.texture) SDL_DestroyTexture(mask_.texture);
        mask_ = {SDL_CreateTexture(sdl_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STREAMING, mask.columns, mask.rows), mask.columns,
                 mask.rows, frame_};
        // The record now holds a null texture, so the next mask tries to create it again.
        if (!mask_.texture) {
            Log::Error(std::string("The mask cannot become a texture: ") + SDL_GetError());
            return;
        }
        SDL_SetTextureBlendMode(mask_.texture, SDL_BLENDMODE_BLEND);
        SDL_SetTextureScaleMode(mask_.texture, SDL_ScaleModeLinear);
    }
    SDL_Color c = ToSdl(mask.color);
    maskPixels_.resize(mask.alpha.size() * 4);
    for (size_t i = 0; i < mask.alpha.size(); ++i) {
        uint8_t* p = &maskPixels_[i * 4];
        // Coverage times alpha, rounded: 128 at alpha 200 gives (25600 + 127) / 255 = 100. The
        // colour is the same in every texel, so filtering blends only the coverage.
        p[0] = c.r, p[1] = c.g, p[2] = c.b, p[3] = uint8_t((uint32_t(mask.alpha[i]) * c.a + 127) / 255);
    }
    SDL_UpdateTexture(mask_.texture, nullptr, maskPixels_.data(), mask.columns * 4);
    // The points sit on texel centres: the texture reaches half a cell past the rectangle.
    const Rect& r = mask.rect;
    // With 5 columns over 400 pixels a cell is 100 wide, so the texture is drawn 500 wide,
    // starting 50 to the left.
    float cellW = mask.columns > 1 ? r.width / float(mask.columns - 1) : r.width;
    float cellH = mask.rows > 1 ? r.height / float(mask.rows - 1) : r.height;
    SDL_FRect d{r.x - cellW / 2, float(height_) - r.y - r.height - cellH / 2, r.width + cellW, r.height + cellH};
    SDL_RenderCopyF(sdl_, mask_.texture, nullptr, &d);
}

void SdlRenderer::PushClip(const Rect& rect) {
    // Each entry is already cut by those below it, so the top one is the whole clip and a pop
    // needs no recalculation.
    clips_.push_back(clips_.empty() ? rect : Intersect(clips_.back(), rect));
    ApplyClip();
}

void SdlRenderer::PopClip() {
    // A pop without a push is ignored.
    if (!clips_.empty()) clips_.pop_back();
    ApplyClip();
}

void SdlRenderer::ApplyClip() {
    clippedAway_ = false;
    if (!sdl_) return;
    if (clips_.empty()) {
        SDL_RenderSetClipRect(sdl_, nullptr);
        return;
    }
    const Rect& pushed = clips_.back();
    // Not-a-number edges cannot be converted to pixels, so such a clip hides everything until it
    // is popped.
    if (std::isnan(pushed.x) || std::isnan(pushed.y) || std::isnan(pushed.width) || std::isnan(pushed.height)) {
        clippedAway_ = true;
        return;
    }
    // Far-away edges are brought near enough to convert to pixels.
    constexpr float kFar = 1e6f;
    const Rect c = Intersect(pushed, {-kFar, -kFar, 2 * kFar, 2 * kFar});
    // Edges round outwards so that partly covered pixels stay in: x 10.3 with width 5 becomes 10
    // to 16.
    int x0 = int(std::floor(c.x)), x1 = int(std::ceil(c.x + c.width));
    int y0 = int(std::floor(float(height_) - c.y - c.height)), y1 = int(std::ceil(float(height_) - c.y));
    // SDL reads an empty clip rectangle as "no clipping", so an empty clip is kept here instead.
    clippedAway_ = c.width <= 0 || c.height <= 0 || x1 <= x0 || y1 <= y0;
    SDL_Rect r{x0, y0, x1 - x0, y1 - y0};
    // For an empty clip SDL keeps its former rectangle, so each draw method has to check
    // ClippedAway() before drawing.
    if (!clippedAway_) SDL_RenderSetClipRect(sdl_, &r);
}

}  // namespace engine
