// The painted night: frames of a race night in play drawn at 540 x 960 through the off-screen
// backend and composited every one, as a screenshot or a window without a GPU shows them (the
// world, the darkness and its light, names and the HUD). Only frames of the night in play count:
// when the night ends the scene is loaded again outside the timing. Each frame is timed on its
// own, on the wall clock and in
// the thread's processor time; the median and the 99th percentile of each are reported as counters.
// BM_RawPaintedNightFrame is its peer: the same frame's sprites and labels composited by a bare
// pixman loop (bench/RawFrame.h) and one full-frame darkness mask, made once, blended over them.
// BM_NightLightShots writes, when NC_LIGHT_SHOTS names a folder, a picture of each night's light
// (nights 0 to 3, at the same moment) as light_<NC_LIGHT_TAG>_<night>.png, counts its lit pixels
// (where the darkness is under half its full strength, from the darkness drawn alone over white)
// and the largest step between neighbouring pixels on the light's edge, and prints both.
#include <benchmark/benchmark.h>

#include <pixman.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "Boot/GameScenes.h"
#include "Data/Profile/GameData.h"
#include "Night/GameController.h"
#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Random.h"
#include "engine/core/SceneManager.h"
#include "engine/render/Camera.h"
#include "engine/render/DarknessOverlay.h"
#include "engine/render/OffscreenRenderer.h"
#include "engine/render/PixmanRenderer.h"
#include "engine/render/RenderSystem.h"
#include "RawFrame.h"

namespace {
using namespace engine;
constexpr int kWidth = 540, kHeight = 960;
constexpr int kRaceNight = 3;
constexpr int kFramesTimed = 1500;
constexpr int kSettle = 90;  // frames into the night in play before anything is timed or shot

std::string DataFolder() {
    auto folder = std::filesystem::temp_directory_path() / "nightcrew-bench-night-painted";
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    return folder.string();
}

bool InPlay() {
    if (!Night::GameController::IsInstanceValid()) return false;
    auto game = Night::GameController::Instance();
    return game->startGame && !game->isWin && !game->isLose;
}

// The night loaded with the off-screen backend installed, stepped until it is in play and a little
// more; returns the backend.
OffscreenRenderer* LoadNight(int night) {
    Log::SetEcho(false);
    Application::Reset();
    Application::SetHeadless(true);
    Application::SetSetting("data-dir", DataFolder());
    Random::Seed(7);
    auto owned = std::make_unique<OffscreenRenderer>(kWidth, kHeight);
    OffscreenRenderer* picture = owned.get();
    RenderSystem::Install(std::move(owned));
    GameTool::RegisterGameScenes();
    GameTool::EnsurePersistentRoot();
    GameTool::GameData::Instance()->SetCurrentNight(night);
    SceneManager::LoadScene("GamePlayMenu");
    for (int i = 0; i < 600 && !InPlay(); ++i) Application::Frame(Application::kHeadlessFrame);
    Application::Step(kSettle);
    picture->Paint();
    return picture;
}

void TearDown() {
    Application::Reset();
    RenderSystem::Shutdown();
}

// One frame's time, on the wall clock and in this thread's processor time (what a machine shared
// with other work still measures steadily).
struct FrameClock {
    std::chrono::steady_clock::time_point wall = std::chrono::steady_clock::now();
    timespec cpu = Cpu();
    static timespec Cpu() {
        timespec t{};
        clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
        return t;
    }
    void Stop(std::vector<double>& wallMs, std::vector<double>& cpuMs) const {
        wallMs.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - wall).count());
        timespec now = Cpu();
        cpuMs.push_back(double(now.tv_sec - cpu.tv_sec) * 1e3 + double(now.tv_nsec - cpu.tv_nsec) / 1e6);
    }
};

void Report(benchmark::State& state, const std::string& prefix, std::vector<double>& ms) {
    if (ms.empty()) return;
    std::sort(ms.begin(), ms.end());
    auto at = [&](double q) { return ms[std::min(ms.size() - 1, size_t(q * double(ms.size() - 1) + 0.5))]; };
    state.counters[prefix + "median_ms"] = at(0.5);
    state.counters[prefix + "p99_ms"] = at(0.99);
}

struct FrameTimes {
    std::vector<double> wall, cpu;
    FrameTimes() {
        wall.reserve(kFramesTimed);
        cpu.reserve(kFramesTimed);
    }
    void Report(benchmark::State& state) {
        ::Report(state, "", wall);
        ::Report(state, "cpu_", cpu);
    }
};

void BM_PaintedRaceNightFrame(benchmark::State& state) {
    OffscreenRenderer* picture = LoadNight(kRaceNight);
    FrameTimes times;
    int reloads = 0;
    for (auto _ : state) {
        if (!InPlay()) {
            state.PauseTiming();
            picture = LoadNight(kRaceNight);
            ++reloads;
            state.ResumeTiming();
        }
        FrameClock clock;
        Application::Frame(Application::kHeadlessFrame);
        picture->Paint();
        clock.Stop(times.wall, times.cpu);
    }
    state.counters["calls"] = double(picture->Recorded().Size());
    state.counters["reloads"] = reloads;
    times.Report(state);
    TearDown();
}
BENCHMARK(BM_PaintedRaceNightFrame)->Unit(benchmark::kMillisecond)->Iterations(kFramesTimed);

// The darkness at every pixel of the view as an 8-bit mask, from the overlay's own opacity.
pixman_image_t* FullFrameMask(const DarknessOverlay& dark, const Camera& camera) {
    pixman_image_t* mask = pixman_image_create_bits(PIXMAN_a8, kWidth, kHeight, nullptr, 0);
    auto* bits = reinterpret_cast<uint8_t*>(pixman_image_get_data(mask));
    int stride = pixman_image_get_stride(mask);
    for (int y = 0; y < kHeight; ++y)
        for (int x = 0; x < kWidth; ++x) {
            Vector3 world = camera.ScreenToWorldPoint({float(x) + 0.5f, float(kHeight - y) - 0.5f, 0});
            bits[size_t(y) * size_t(stride) + size_t(x)] = uint8_t(std::lround(dark.OpacityAt({world.x, world.y}) * 255));
        }
    return mask;
}

void BM_RawPaintedNightFrame(benchmark::State& state) {
    OffscreenRenderer* picture = LoadNight(kRaceNight);
    auto dark = Object::FindObjectOfType<DarknessOverlay>(true);
    bench::RawFrame raw(picture->Recorded(), kWidth, kHeight);
    pixman_image_t* mask = FullFrameMask(*dark, *Camera::Main());
    Color c = dark->color;
    pixman_color_t colour{uint16_t(c.r * 65535), uint16_t(c.g * 65535), uint16_t(c.b * 65535), 0xFFFF};
    pixman_image_t* veil = pixman_image_create_solid_fill(&colour);
    pixman_image_t* target = pixman_image_create_bits(PIXMAN_a8r8g8b8, kWidth, kHeight, nullptr, 0);
    pixman_color_t background{0x1000, 0x1000, 0x2000, 0xFFFF};
    pixman_box32_t all{0, 0, kWidth, kHeight};
    FrameTimes times;
    for (auto _ : state) {
        FrameClock clock;
        pixman_image_fill_boxes(PIXMAN_OP_SRC, target, &background, 1, &all);
        raw.Draw(target);
        pixman_image_composite32(PIXMAN_OP_OVER, veil, mask, target, 0, 0, 0, 0, 0, 0, kWidth, kHeight);
        benchmark::DoNotOptimize(pixman_image_get_data(target));
        clock.Stop(times.wall, times.cpu);
    }
    state.counters["sprites"] = double(raw.Sprites());
    state.counters["labels"] = double(raw.Labels());
    times.Report(state);
    pixman_image_unref(target);
    pixman_image_unref(veil);
    pixman_image_unref(mask);
    TearDown();
}
BENCHMARK(BM_RawPaintedNightFrame)->Unit(benchmark::kMillisecond)->Iterations(kFramesTimed);

// Green of a pixel of the darkness drawn alone over white: 255 where it is clear.
int Green(const PixmanRenderer& alone, int x, int y) { return int(std::lround(alone.PixelAt(x, y).g * 255)); }

void ShootNight(int night, const std::string& folder, const std::string& tag) {
    OffscreenRenderer* picture = LoadNight(night);
    std::string name = "light_" + tag + "_" + std::to_string(night);
    picture->SavePng(folder + "/" + name + ".png");
    auto dark = Object::FindObjectOfType<DarknessOverlay>(true);
    PixmanRenderer alone(kWidth, kHeight);
    alone.BeginFrame(Color::White());
    dark->Draw(alone, *Camera::Main());
    alone.EndFrame();
    alone.SavePng(folder + "/" + name + "_alone.png");
    // Lit: the darkness under half its full strength; on white that leaves green above the middle
    // of white and the full darkness.
    int full = int(std::lround(255 * (1 - dark->darkness * (1 - dark->color.g))));
    int threshold = (255 + full) / 2;
    long lit = 0;
    int step = 0;
    for (int y = 0; y < kHeight; ++y)
        for (int x = 0; x < kWidth; ++x) {
            int g = Green(alone, x, y);
            lit += g > threshold ? 1 : 0;
            if (x + 1 < kWidth) step = std::max(step, std::abs(Green(alone, x + 1, y) - g));
            if (y + 1 < kHeight) step = std::max(step, std::abs(Green(alone, x, y + 1) - g));
        }
    std::printf("%s: lit pixels %ld, largest step between neighbours %d of 255\n", name.c_str(), lit, step);
    TearDown();
}

void BM_NightLightShots(benchmark::State& state) {
    const char* folder = std::getenv("NC_LIGHT_SHOTS");
    const char* tag = std::getenv("NC_LIGHT_TAG");
    for (auto _ : state)
        if (folder)
            for (int night = 0; night <= 3; ++night) ShootNight(night, folder, tag ? tag : "shot");
}
BENCHMARK(BM_NightLightShots)->Iterations(1)->Unit(benchmark::kMillisecond);
}  // namespace
