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
#include "engine/render/OffscreenRenderer.h"
#include "engine/render/PngWriter.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextMesh.h"
#include "RawFrame.h"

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

void RawFrames(benchmark::State& state, bool turn) {
    Frame frame;
    bench::RawFrame raw(frame.picture->Recorded(), kWidth, kHeight);
    pixman_image_t* target = pixman_image_create_bits(PIXMAN_a8r8g8b8, kWidth, kHeight, nullptr, 0);
    pixman_color_t background{0x1000, 0x1000, 0x2000, 0xFFFF};
    pixman_box32_t all{0, 0, kWidth, kHeight};
    float turned = 0;
    for (auto _ : state) {
        if (turn) raw.Turn(turned += kTurnPerFrame);
        pixman_image_fill_boxes(PIXMAN_OP_SRC, target, &background, 1, &all);
        raw.Draw(target);
        benchmark::DoNotOptimize(pixman_image_get_data(target));
    }
    state.counters["sprites"] = double(raw.Sprites());
    state.counters["labels"] = double(raw.Labels());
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
