// A night's cost, headless: one frame of a race night in play (night frames only: a night that
// ends is loaded again outside the timing, so no result popup is measured), a whole key night
// from the scene load to the result in frames a second, the frame's cost per crew figure as the
// crew grows from 6 to 126, and the spread of a night's frames (median and p99, the timed doors'
// changes included; the first frame of the night is left out).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <vector>

#include "Boot/GameScenes.h"
#include "Data/Profile/GameData.h"
#include "GameTool/Pooling/PoolingManager.h"
#include "Night/Crew/CharacterAI.h"
#include "Night/GameController.h"
#include "Night/Level/LevelController.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/SceneManager.h"

namespace {
constexpr int kRaceNight = 3, kKeyNight = 0;
constexpr int kSpawned = 90;  // frames until the spawn is done and the countdown runs

std::string DataFolder() {
    auto folder = std::filesystem::temp_directory_path() / "nightcrew-bench-night";
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    return folder.string();
}

void LoadNight(int night, uint32_t seed = 7) {
    engine::Log::SetEcho(false);
    engine::Application::Reset();
    engine::Application::SetHeadless(true);
    engine::Application::SetSetting("data-dir", DataFolder());
    engine::Random::Seed(seed);
    GameTool::RegisterGameScenes();
    GameTool::EnsurePersistentRoot();
    GameTool::GameData::Instance()->SetCurrentNight(night);
    engine::SceneManager::LoadScene("GamePlayMenu");
}

// The countdown runs and neither side has won: what a player sees is the night itself.
bool InPlay() {
    if (!Night::GameController::IsInstanceValid()) return false;
    auto game = Night::GameController::Instance();
    return game->startGame && !game->isWin && !game->isLose;
}

// More crew-mates, placed and set up as the level's spawn places its own.
void AddBots(int count) {
    auto level = Night::LevelController::Instance();
    auto pool = GameTool::PoolingManager::Instance();
    int first = int(level->listCharacter.size());
    for (int i = 0; i < count; ++i) {
        engine::Vector3 at = level->startPoint + engine::Vector3{engine::Random::Range(-1.5f, 1.5f), -2.5f, 0};
        auto item = pool->GetObject(GameTool::ePrefabPool::Character_AI, level->character_point.Get(), at);
        auto bot = item->GetGameObject()->GetComponent<Night::CharacterAI>();
        float scale = Night::CharacterManager::kFigureScale;
        bot->GetTransform()->SetLocalScale({scale, scale, 1});
        bot->SetDataInit(first + i, engine::Random::Range(0, 27), "Crew " + std::to_string(first + i), true);
        bot->radiusAttack = {2, 1};
        level->listCharacter.push_back(bot);
    }
}

// A night of `night` with `crew` figures (the player included; 0 keeps the night's own), its
// countdown running.
void StartNight(int night, int crew = 0) {
    LoadNight(night);
    engine::Application::Step(kSpawned);
    if (crew > 0) AddBots(crew - int(Night::LevelController::Instance()->listCharacter.size()));
    engine::Application::Step(1);
}

// Frames of a night in play; a night that ends, or that has run `maxFrames`, starts again
// outside the timing.
void NightFrames(benchmark::State& state, int night, int crew, long maxFrames) {
    StartNight(night, crew);
    long frames = 0, nights = 1;
    for (auto _ : state) {
        if (!InPlay() || frames >= maxFrames) {
            state.PauseTiming();
            StartNight(night, crew);
            frames = 0;
            ++nights;
            state.ResumeTiming();
        }
        engine::Application::Frame(engine::Application::kHeadlessFrame);
        ++frames;
    }
    state.counters["nights"] = double(nights);
    engine::Application::Reset();
}

void BM_RaceNightFrame(benchmark::State& state) { NightFrames(state, kRaceNight, 0, 1L << 40); }
BENCHMARK(BM_RaceNightFrame)->Unit(benchmark::kMicrosecond);

// Key nights with 6 (the night's own), 16, 36, 66 and 126 crew figures, over their first 20 s
// of play; perCrew is the frame's cost divided by the crew.
void BM_CrewScaling(benchmark::State& state) {
    int crew = int(state.range(0));
    NightFrames(state, kKeyNight, crew, 60 * 20);
    state.counters["perCrew"] = benchmark::Counter(double(state.iterations()) * crew,
                                                   benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_CrewScaling)->Arg(6)->Arg(16)->Arg(36)->Arg(66)->Arg(126)->Unit(benchmark::kMicrosecond);

void BM_WholeKeyNight(benchmark::State& state) {
    long frames = 0;
    for (auto _ : state) {
        LoadNight(kKeyNight);
        // 0.5 s opening, 51 ticks, 1.5 s to the result popup.
        engine::Application::Step(60 * 54);
        frames += 60 * 54;
        benchmark::DoNotOptimize(Night::GameController::Instance()->isLose);
    }
    state.counters["frames/s"] = benchmark::Counter(double(frames), benchmark::Counter::kIsRate);
    engine::Application::Reset();
}
BENCHMARK(BM_WholeKeyNight)->Unit(benchmark::kMillisecond)->Iterations(3);

// Every frame of whole nights timed one by one while the night is in play (the first frame
// after the countdown starts is left out); the doors open and close on their own meanwhile.
void NightSpread(benchmark::State& state, int night) {
    using Clock = std::chrono::steady_clock;
    std::vector<double> times;
    uint32_t seed = 7;
    for (auto _ : state) {
        state.PauseTiming();
        LoadNight(night, seed++);
        while (!InPlay()) engine::Application::Step(1);
        engine::Application::Step(1);
        state.ResumeTiming();
        for (int f = 0; f < 60 * 60 && InPlay(); ++f) {
            auto begin = Clock::now();
            engine::Application::Frame(engine::Application::kHeadlessFrame);
            times.push_back(std::chrono::duration<double, std::micro>(Clock::now() - begin).count());
        }
    }
    std::sort(times.begin(), times.end());
    auto at = [&](double q) { return times.empty() ? 0 : times[std::min(times.size() - 1, size_t(q * double(times.size())))]; };
    state.counters["frames"] = double(times.size());
    state.counters["median_us"] = at(0.5);
    state.counters["p99_us"] = at(0.99);
    state.counters["max_us"] = times.empty() ? 0 : times.back();
    state.counters["p99/median"] = at(0.5) > 0 ? at(0.99) / at(0.5) : 0;
    engine::Application::Reset();
}

void BM_RaceNightFrameSpread(benchmark::State& state) { NightSpread(state, kRaceNight); }
BENCHMARK(BM_RaceNightFrameSpread)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_KeyNightFrameSpread(benchmark::State& state) { NightSpread(state, kKeyNight); }
BENCHMARK(BM_KeyNightFrameSpread)->Unit(benchmark::kMillisecond)->Iterations(3);
}  // namespace
