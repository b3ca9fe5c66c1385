// The runner's cost, headless: one frame of the longest level in play, read and answered by the
// automatic player (its hazards, pickups and the chaser live), beside a raw peer that does the
// same work by hand: scroll every thing on the map, the runner's four box tests against it, one
// ray for each beam, and the hazards' touch tests, over plain arrays.
#include <benchmark/benchmark.h>

#include <cmath>
#include <filesystem>
#include <vector>

#include "Boot/GameScenes.h"
#include "Data/Profile/GameData.h"
#include "Modes/Runner/RunModeAutoPlayer.h"
#include "Modes/Runner/RunModeGameManager.h"
#include "Modes/Runner/RunModeLevelData.h"
#include "Modes/Runner/RunnerRules.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/SceneManager.h"

namespace {
constexpr int kRunnerNight = 4;

int LongestLevel() {
    int longest = 1;
    float finish = 0;
    for (int n = 1; n <= Modes::RunnerRules::Get().levelTemplates; ++n)
        if (auto level = Modes::RunModeLevelData::Load(n); level && level->finish > finish) {
            finish = level->finish;
            longest = n;
        }
    return longest;
}

void LoadRunner(int level) {
    engine::Log::SetEcho(false);
    engine::Application::Reset();
    engine::Application::SetHeadless(true);
    auto folder = std::filesystem::temp_directory_path() / "nightcrew-bench-runner";
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    engine::Application::SetSetting("data-dir", folder.string());
    engine::Random::Seed(7);
    GameTool::RegisterGameScenes();
    GameTool::EnsurePersistentRoot();
    auto data = GameTool::GameData::Instance();
    data->SetCurrentNight(kRunnerNight);
    data->SetCurrentLevelRunMode(level - 1);
    auto record = data->GetLevelPlayInfoData(kRunnerNight);
    record->playCount = 2;
    data->SetLevelPlayInfoData(*record);
    engine::SceneManager::LoadScene("RunModeScene");
    engine::GameObject::Create("AutoPlayer")->AddComponent<Modes::RunModeAutoPlayer>();
}

bool Playing() {
    return Modes::RunModeGameManager::IsInstanceValid() &&
           Modes::RunModeGameManager::Instance()->typeGamePlayStatus == Modes::TypeGamePlayStatus::Playing;
}

// The level is over (finished or lost): the next frames would be the result, not the run.
bool Ended() {
    if (!Modes::RunModeGameManager::IsInstanceValid()) return false;
    auto status = Modes::RunModeGameManager::Instance()->typeGamePlayStatus;
    return status == Modes::TypeGamePlayStatus::Victory || status == Modes::TypeGamePlayStatus::Lose;
}

void BM_RunnerFrame(benchmark::State& state) {
    int level = LongestLevel();
    LoadRunner(level);
    for (auto _ : state) {
        if (!Playing()) {
            state.PauseTiming();
            for (int i = 0; i < 600 && !Playing(); ++i) {
                if (Ended()) LoadRunner(level);
                engine::Application::Step(1);
            }
            state.ResumeTiming();
        }
        engine::Application::Step(1);
    }
    state.counters["level"] = level;
}
BENCHMARK(BM_RunnerFrame)->Unit(benchmark::kMicrosecond);

// The same level's things as boxes in plain arrays.
struct Box {
    float x, y, w, h;
};
bool Overlap(const Box& a, const Box& b) { return a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h; }

void BM_RawRunnerPeer(benchmark::State& state) {
    auto level = Modes::RunModeLevelData::Load(LongestLevel());
    if (!level) {
        state.SkipWithError("no level");
        return;
    }
    std::vector<Box> solid, touch;  // the ground and walls the tests see; the triggers the runner meets
    solid.push_back({level->groundFrom, -4, level->groundTo - level->groundFrom, 4});
    for (const auto& o : level->obstacles)
        (o.kind == "wall" ? solid : touch).push_back({o.x - 0.3f, 0, 0.6f, o.kind == "wall" ? 1.7f : 0.3f});
    for (const auto& p : level->pickups) touch.push_back({p.x - 0.35f, p.y - 0.35f, 0.7f, 0.7f});
    size_t beams = 0;
    for (const auto& h : level->hazards) {
        touch.push_back({h.x - 0.5f, 0, 1, 1});    // its hurting part
        touch.push_back({h.x - 12.5f, 0, 1, 5});   // the strip that wakes it
        beams += h.kind == "laser" || h.kind == "laser_sweep";
    }
    const Box runner{-0.3f, 0, 0.6f, 1.1f};
    float scroll = 0;
    int hits = 0;
    for (auto _ : state) {
        float dx = -8.f / 60;
        scroll += dx;
        for (auto& b : solid) b.x += dx;
        for (auto& b : touch) b.x += dx;
        const Box tests[4] = {{runner.x + 0.06f, -0.015f, 0.48f, 0.03f},
                              {runner.x + 0.06f, -1.5f, 0.48f, 1},
                              {runner.x + runner.w, 0.11f, 0.6f, 0.88f},
                              {runner.x + runner.w, 0.11f, 1.5f, 0.88f}};
        for (const Box& t : tests)
            for (const Box& b : solid) hits += Overlap(t, b);
        for (const Box& b : touch) hits += Overlap(runner, b);
        for (size_t i = 0; i < beams; ++i)  // a ray along the way at head height to the first solid thing
            for (const Box& b : solid) hits += (b.y < 1 && b.y + b.h > 1 && b.x + b.w > 0);
        if (scroll < -level->finish) {
            for (auto& b : solid) b.x -= scroll;
            for (auto& b : touch) b.x -= scroll;
            scroll = 0;
        }
        benchmark::DoNotOptimize(hits);
    }
    state.counters["things"] = double(solid.size() + touch.size());
}
BENCHMARK(BM_RawRunnerPeer)->Unit(benchmark::kMicrosecond);

}  // namespace
