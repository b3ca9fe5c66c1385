// One off-screen frame at 540 x 960: 500 sprites of the basic shapes (some turned, some sliced)
// and 50 world text labels, drawn through the main camera with visibility tests and sorting.
// BM_RenderFrame runs and composites every frame (what a screenshot costs); BM_RecordFrame only
// records the draw calls, which is what a headless frame costs while nobody reads the picture.
// BM_RawRenderFrame is the pixel work alone: a bare pixman loop compositing the same frame's
// sprites (ready-made premultiplied pictures at their drawn size and tint) with the same
// transforms, turned ones bilinear, and the same labels as glyph runs, with no engine in between.
// The engine keeps a copy of a turn held from frame to frame, so BM_RenderTurningFrame (every
// turned sprite turns a degree each frame) and its raw peer show the cost when it cannot.
// BM_Screenshot encodes that frame as a PNG file's bytes; BM_RawScreenshot is zlib alone packing
// the same filtered rows with the same settings, BM_SdlScreenshot the SDL_image encoder used before.
#include <benchmark/benchmark.h>

#include <SDL.h>
#include <SDL_image.h>
#include <pixman.h>
#include <zlib.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/render/Camera.h"
#include "engine/render/Fonts.h"
#include "engine/render/GlyphCache.h"
#include "engine/render/NullRenderer.h"
#include "engine/render/OffscreenRenderer.h"
#include "engine/render/PngWriter.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextMesh.h"

namespace {
using namespace engine;
constexpr int kWidth = 540, kHeight = 960;

// The sprites built turned, turned a little more every frame by the turning cases.
std::vector<Ref<GameObject>> turning;

void BuildScene() {
    turning.clear();
    auto cam = GameObject::Create("Main Camera");
    cam->SetTag(Camera::kMainCameraTag);
    cam->GetTransform()->SetPosition({0, 0, -10});
    cam->AddComponent<Camera>()->SetOrthographicSize(5);
    const char* shapes[] = {"Square", "Circle", "RoundedRect", "Triangle", "Ring", "Arrow", "Button", "Panel"};
    const char* layers[] = {"Background", "Default", "Object", "Character", "Effect"};
    for (int i = 0; i < 500; ++i) {
        auto go = GameObject::Create("Sprite" + std::to_string(i));
        go->GetTransform()->SetPosition({Random::Range(-2.8f, 2.8f), Random::Range(-5.f, 5.f), 0});
        if (i % 3 == 0) {
            go->GetTransform()->SetLocalRotation(Random::Range(0.f, 360.f));
            turning.push_back(go);
        }
        float scale = Random::Range(0.3f, 1.2f);
        go->GetTransform()->SetLocalScale({scale, scale, 1});
        auto sprite = go->AddComponent<SpriteRenderer>();
        sprite->SetSprite(shapes[i % 8]);
        sprite->SetColor({Random::Value(), Random::Value(), Random::Value(), 1});
        sprite->SetSortingLayerName(layers[i % 5]);
        sprite->SetSortingOrder(Random::Range(0, 10));
        if (i % 8 >= 6) {
            sprite->SetDrawMode(SpriteRenderer::DrawMode::Sliced);
            sprite->SetSize({2, 0.8f});
        }
    }
    for (int i = 0; i < 50; ++i) {
        auto go = GameObject::Create("Label" + std::to_string(i));
        go->GetTransform()->SetPosition({Random::Range(-2.f, 2.f), Random::Range(-4.5f, 4.5f), 0});
        auto text = go->AddComponent<TextMesh>();
        text->SetText("Crew " + std::to_string(i));
        text->SetFontSize(30 + i % 4 * 10);
        text->SetSortingLayerName("UI");
    }
}

// The scene built and drawn once off screen; torn down when it goes.
struct Frame {
    OffscreenRenderer* picture = nullptr;
    Frame() {
        Log::SetEcho(false);
        Application::Reset();
        Application::SetHeadless(true);
        Random::Seed(7);
        auto owned = std::make_unique<OffscreenRenderer>(kWidth, kHeight);
        picture = owned.get();
        RenderSystem::Install(std::move(owned));
        BuildScene();
        Application::Step(2);
        picture->Paint();  // sprite copies and glyphs made once
    }
    ~Frame() {
        turning.clear();
        Application::Reset();
        RenderSystem::Shutdown();
    }
};

constexpr float kTurnPerFrame = 1;

// Runs frames of the scene; `paint` composites each one as a screenshot would.
void RunFrames(benchmark::State& state, bool paint, bool turn = false) {
    Frame frame;
    for (auto _ : state) {
        if (turn)
            for (auto& go : turning) go->GetTransform()->SetLocalRotation(go->GetTransform()->LocalRotation() + kTurnPerFrame);
        Application::Frame(Application::kHeadlessFrame);
        if (paint) frame.picture->Paint();
    }
    state.counters["frames/s"] = benchmark::Counter(double(state.iterations()), benchmark::Counter::kIsRate);
    state.counters["calls"] = double(frame.picture->Recorded().Size());
}

void BM_RenderFrame(benchmark::State& state) { RunFrames(state, true); }
void BM_RecordFrame(benchmark::State& state) { RunFrames(state, false); }
void BM_RenderTurningFrame(benchmark::State& state) { RunFrames(state, true, true); }

// The draw calls of a recorded frame, kept by value.
struct Capture : NullRenderer {
    std::vector<std::pair<std::shared_ptr<const Sprite>, SpriteDraw>> sprites;
    std::vector<std::pair<std::string, TextDraw>> texts;
    Capture() : NullRenderer(kWidth, kHeight) {}
    void DrawSprite(const Sprite& s, const SpriteDraw& d) override { sprites.emplace_back(s.shared_from_this(), d); }
    void DrawText(const std::string& t, const TextDraw& d) override { texts.emplace_back(t, d); }
};

pixman_image_t* Premultiply(const std::vector<uint8_t>& rgba, int w, int h, Color tint) {
    pixman_image_t* image = pixman_image_create_bits(PIXMAN_a8r8g8b8, w, h, nullptr, 0);
    auto* out = pixman_image_get_data(image);
    int stride = pixman_image_get_stride(image) / 4;
    auto byte = [](float v) { return uint32_t(std::lround(std::clamp(v, 0.f, 1.f) * 255)); };
    uint32_t tr = byte(tint.r), tg = byte(tint.g), tb = byte(tint.b), ta = byte(tint.a);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const uint8_t* p = &rgba[(size_t(y) * size_t(w) + size_t(x)) * 4];
            uint32_t a = p[3] * ta / 255;
            auto ch = [&](uint32_t v, uint32_t t) { return v * t / 255 * a / 255; };
            out[y * stride + x] = a << 24 | ch(p[0], tr) << 16 | ch(p[1], tg) << 8 | ch(p[2], tb);
        }
    return image;
}

// One sprite of the raw loop: its picture, and where and how it lands.
struct RawSprite {
    pixman_image_t* image = nullptr;
    SpriteDraw draw;
    int x = 0, y = 0, w = 0, h = 0;
    bool transformed = false;
};

// Where the sprite lands with that turn: turned ones through a transform over their bounds.
void Place(RawSprite& r, float rotation) {
    const SpriteDraw& d = r.draw;
    int w = pixman_image_get_width(r.image), h = pixman_image_get_height(r.image);
    double top = kHeight - d.rect.y - h;
    if (rotation == 0) {
        r.x = int(d.rect.x), r.y = int(top), r.w = w, r.h = h;
        return;
    }
    double a = rotation * M_PI / 180, c = std::cos(a), s = std::sin(a);
    double px = d.rect.x + d.pivot.x * w, py = kHeight - (d.rect.y + d.pivot.y * h);
    pixman_f_transform_t f = {{{c, -s, px - d.rect.x - c * px + s * py}, {s, c, py - top - s * px - c * py}, {0, 0, 1}}};
    pixman_transform_t m;
    pixman_transform_from_pixman_f_transform(&m, &f);
    pixman_image_set_transform(r.image, &m);
    r.transformed = true;
    double x0 = 1e9, y0 = 1e9, x1 = -1e9, y1 = -1e9;
    for (int k = 0; k < 4; ++k) {
        double ex = d.rect.x + (k & 1) * w - px, ey = top + (k >> 1) * h - py;
        double X = px + c * ex + s * ey, Y = py - s * ex + c * ey;
        x0 = std::min(x0, X), y0 = std::min(y0, Y), x1 = std::max(x1, X), y1 = std::max(y1, Y);
    }
    r.x = std::max(0, int(std::floor(x0))), r.y = std::max(0, int(std::floor(y0)));
    r.w = std::min(kWidth, int(std::ceil(x1))) - r.x, r.h = std::min(kHeight, int(std::ceil(y1))) - r.y;
}

RawSprite Prepare(const Sprite& sprite, const SpriteDraw& d) {
    RawSprite r;
    r.draw = d;
    int w = int(std::lround(d.rect.width)), h = int(std::lround(d.rect.height));
    r.image = Premultiply(sprite.PixelsAt(w, h), w, h, d.color);
    pixman_image_set_filter(r.image, PIXMAN_FILTER_BILINEAR, nullptr, 0);
    Place(r, d.rotation);
    return r;
}

void RawFrames(benchmark::State& state, bool turn) {
    Frame frame;
    Capture capture;
    frame.picture->Recorded().Replay(capture);
    std::vector<RawSprite> sprites;
    for (auto& [sprite, draw] : capture.sprites) sprites.push_back(Prepare(*sprite, draw));
    // The labels as glyph runs, laid out once.
    GlyphCache glyphs;
    struct RawText {
        std::vector<pixman_glyph_t> glyphs;
        pixman_image_t* colour;
        int x, y;
    };
    std::vector<RawText> texts;
    glyphs.Freeze();
    for (auto& [text, draw] : capture.texts) {
        int px = Fonts::RoundSize(draw.pixelSize);
        Vector2 size = Fonts::Measure(text, float(px), draw.style);
        GlyphCache::Run run;
        glyphs.Layout(text, draw.style, px, run);
        RawText raw;
        for (auto& g : run.glyphs) raw.glyphs.push_back({g.x, g.y, g.glyph});
        pixman_color_t white{0xFFFF, 0xFFFF, 0xFFFF, 0xFFFF};
        raw.colour = pixman_image_create_solid_fill(&white);
        raw.x = int(std::round(draw.position.x - size.x / 2)), raw.y = kHeight - int(std::round(draw.position.y + size.y / 2));
        texts.push_back(std::move(raw));
    }
    pixman_image_t* target = pixman_image_create_bits(PIXMAN_a8r8g8b8, kWidth, kHeight, nullptr, 0);
    pixman_color_t background{0x1000, 0x1000, 0x2000, 0xFFFF};
    pixman_box32_t all{0, 0, kWidth, kHeight};
    float turned = 0;
    for (auto _ : state) {
        if (turn) {
            turned += kTurnPerFrame;
            for (RawSprite& s : sprites)
                if (s.transformed) Place(s, s.draw.rotation + turned);
        }
        pixman_image_fill_boxes(PIXMAN_OP_SRC, target, &background, 1, &all);
        for (const RawSprite& s : sprites)
            pixman_image_composite32(PIXMAN_OP_OVER, s.image, nullptr, target, s.transformed ? s.x : 0, s.transformed ? s.y : 0,
                                     0, 0, s.x, s.y, s.w, s.h);
        for (const RawText& t : texts)
            pixman_composite_glyphs_no_mask(PIXMAN_OP_OVER, t.colour, target, 0, 0, t.x, t.y, glyphs.Pixman(),
                                            int(t.glyphs.size()), t.glyphs.data());
        benchmark::DoNotOptimize(pixman_image_get_data(target));
    }
    glyphs.Thaw();
    state.counters["sprites"] = double(sprites.size());
    state.counters["labels"] = double(texts.size());
    for (auto& s : sprites) pixman_image_unref(s.image);
    for (auto& t : texts) pixman_image_unref(t.colour);
    pixman_image_unref(target);
}

void BM_RawRenderFrame(benchmark::State& state) { RawFrames(state, false); }
void BM_RawRenderTurningFrame(benchmark::State& state) { RawFrames(state, true); }

BENCHMARK(BM_RenderFrame)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RawRenderFrame)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RenderTurningFrame)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RawRenderTurningFrame)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RecordFrame)->Unit(benchmark::kMillisecond);

void BM_Screenshot(benchmark::State& state) {
    Frame frame;
    const PixmanRenderer& p = frame.picture->Picture();
    size_t bytes = 0;
    for (auto _ : state) bytes = PngWriter::EncodePremultiplied(p.Pixels(), p.Width(), p.Height(), p.Stride()).size();
    state.counters["kB"] = double(bytes) / 1024;
}

void BM_RawScreenshot(benchmark::State& state) {
    Frame frame;
    const PixmanRenderer& p = frame.picture->Picture();
    int channels = 0;
    std::vector<uint8_t> rows = PngWriter::FilteredRows(p.Pixels(), p.Width(), p.Height(), p.Stride(), channels), packed;
    for (auto _ : state) PngWriter::Deflate(rows, packed);
    state.counters["kB"] = double(packed.size()) / 1024;
}

void BM_SdlScreenshot(benchmark::State& state) {
    Frame frame;
    const PixmanRenderer& p = frame.picture->Picture();
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<uint32_t*>(p.Pixels()), p.Width(), p.Height(), 32,
                                                              p.Stride(), SDL_PIXELFORMAT_ARGB8888);
    std::vector<char> buffer(size_t(16) << 20);
    Sint64 bytes = 0;
    for (auto _ : state) {
        SDL_RWops* rw = SDL_RWFromMem(buffer.data(), int(buffer.size()));
        IMG_SavePNG_RW(surface, rw, 0);
        bytes = SDL_RWtell(rw);
        SDL_RWclose(rw);
    }
    SDL_FreeSurface(surface);
    state.counters["kB"] = double(bytes) / 1024;
}

BENCHMARK(BM_Screenshot)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RawScreenshot)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SdlScreenshot)->Unit(benchmark::kMillisecond);
}  // namespace
