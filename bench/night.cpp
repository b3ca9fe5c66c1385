// A night's cost: one frame of a race night in play (the HUD, 15 crew figures on their bodies,
// the level's walls; the monsters and path agents join when they exist), and a whole key night
// played headless at full speed from the scene load to the result.
#include <benchmark/benchmark.h>

#include <filesystem>

#include "Data/Profile/GameData.h"
#include "Boot/GameScenes.h"
#include "Night/GameController.h"
#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/SceneManager.h"

namespace {
std::string DataFolder() {
    auto folder = std::filesystem::temp_directory_path() / "nightcrew-bench-night";
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    return folder.string();
}

void LoadNight(int night) {
    engine::Log::SetEcho(false);
    engine::Application::Reset();
    engine::Application::SetHeadless(true);
    engine::Application::SetSetting("data-dir", DataFolder());
    engine::Random::Seed(7);
    GameTool::RegisterGameScenes();
    GameTool::EnsurePersistentRoot();
    GameTool::GameData::Instance()->SetCurrentNight(night);
    engine::SceneManager::LoadScene("GamePlayMenu");
}

void BM_RaceNightFrame(benchmark::State& state) {
    LoadNight(3);
    engine::Application::Step(90);  // the spawn is done and the countdown runs
    for (auto _ : state) engine::Application::Frame(engine::Application::kHeadlessFrame);
    engine::Application::Reset();
}
BENCHMARK(BM_RaceNightFrame)->Unit(benchmark::kMicrosecond);

void BM_WholeKeyNight(benchmark::State& state) {
    for (auto _ : state) {
        LoadNight(0);
        // 0.5 s opening, 51 ticks, 1.5 s to the result popup.
        engine::Application::Step(60 * 54);
        benchmark::DoNotOptimize(Night::GameController::Instance()->isLose);
    }
    engine::Application::Reset();
}
BENCHMARK(BM_WholeKeyNight)->Unit(benchmark::kMillisecond)->Iterations(3);
}  // namespace
