// 10,000 running tweens advanced by one frame of the tween step.
#include <benchmark/benchmark.h>

#include <vector>

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/tween/TweenManager.h"
#include "engine/tween/Tweens.h"

namespace {
constexpr int kTweens = 10000;
constexpr float kFrame = 1.f / 60.f;

void StepFrames(benchmark::State& state) {
    for (auto _ : state) engine::TweenManager::Get().Update(kFrame, kFrame);
    state.SetItemsProcessed(state.iterations() * kTweens);
    engine::Application::Reset();
}

// Moves of 10,000 transforms, endless back and forth.
void BM_TenThousandTransformMoves(benchmark::State& state) {
    engine::Log::SetEcho(false);
    engine::Application::Reset();
    for (int i = 0; i < kTweens; ++i) {
        auto go = engine::GameObject::Create("Mover");
        engine::Tweens::DOMove(go->GetTransform(), {float(i % 100), float(i / 100), 0}, 1.f + (i % 7) * 0.1f)
            .SetLoops(-1, engine::LoopType::Yoyo)
            .SetEase(engine::Ease::InOutQuad);
    }
    engine::TweenManager::Get().Update(kFrame, kFrame);  // every tween reads its start value
    StepFrames(state);
}
BENCHMARK(BM_TenThousandTransformMoves)->Unit(benchmark::kMicrosecond);

// Plain float properties, endless restart loops with an update callback each.
void BM_TenThousandValueTweensWithCallbacks(benchmark::State& state) {
    engine::Log::SetEcho(false);
    engine::Application::Reset();
    std::vector<float> values(kTweens, 0.f);
    long updates = 0;
    for (int i = 0; i < kTweens; ++i) {
        float* v = &values[i];
        engine::Tween::To([v] { return *v; }, [v](float x) { *v = x; }, 1.f, 0.5f + (i % 5) * 0.1f)
            .SetLoops(-1)
            .OnUpdate([&updates] { ++updates; });
    }
    engine::TweenManager::Get().Update(kFrame, kFrame);
    StepFrames(state);
    benchmark::DoNotOptimize(updates);
}
BENCHMARK(BM_TenThousandValueTweensWithCallbacks)->Unit(benchmark::kMicrosecond);
}  // namespace
