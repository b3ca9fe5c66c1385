// 10,000 running tweens advanced by one frame of the tween step, each beside a raw array doing
// the same interpolations and writes.
#include <benchmark/benchmark.h>

#include <cmath>
#include <functional>
#include <vector>

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/tween/Easing.h"
#include "engine/tween/TweenManager.h"
#include "engine/tween/Tweens.h"

namespace {
constexpr int kTweens = 10000;
constexpr float kFrame = 1.f / 60.f;

// The timed part shared by the tween benchmarks; the caller must have created its tweens before.
// The reset comes after the loop, outside the timing, and while the caller's locals that the tween
// callbacks point to are still alive.
void StepFrames(benchmark::State& state) {
    for (auto _ : state) engine::TweenManager::Get().Update(kFrame, kFrame);
    state.SetItemsProcessed(state.iterations() * kTweens);
    engine::Application::Reset();
}

// Seven lengths from 1.0 to 1.6 s, so the tweens don't all turn round in the same frame. For i = 9
// the remainder is 2 and the length 1.2 s.
float MoveDuration(int i) { return 1.f + (i % 7) * 0.1f; }
// Spreads the ends over a grid 100 wide: i = 250 goes to (50, 2, 0), the last one to (99, 99, 0).
engine::Vector3 MoveEnd(int i) { return {float(i % 100), float(i / 100), 0}; }

// Moves of 10,000 transforms, endless back and forth.
void BM_TenThousandTransformMoves(benchmark::State& state) {
    engine::Log::SetEcho(false);
    engine::Application::Reset();
    for (int i = 0; i < kTweens; ++i) {
        auto go = engine::GameObject::Create("Mover");
        engine::Tweens::DOMove(go->GetTransform(), MoveEnd(i), MoveDuration(i))
            .SetLoops(-1, engine::LoopType::Yoyo)
            .SetEase(engine::Ease::InOutQuad);
    }
    engine::TweenManager::Get().Update(kFrame, kFrame);  // every tween reads its start value
    StepFrames(state);
}
BENCHMARK(BM_TenThousandTransformMoves)->Unit(benchmark::kMicrosecond);

// The same moves as a plain array: clock, yoyo loop, ease, interpolation and the world write.
void BM_RawTenThousandTransformMoves(benchmark::State& state) {
    engine::Log::SetEcho(false);
    engine::Application::Reset();
    // Holds the change instead of the end, so a step needs one multiplication and one addition.
    // The clock is a double because it grows for the whole run and is never wrapped.
    struct Move {
        engine::Transform* transform;
        engine::Vector3 start, change;
        float duration;
        double time;
    };
    std::vector<Move> moves;
    moves.reserve(kTweens);
    for (int i = 0; i < kTweens; ++i) {
        auto* t = engine::GameObject::Create("Mover")->GetTransform();
        moves.push_back({t, t->Position(), MoveEnd(i) - t->Position(), MoveDuration(i), 0});
    }
    for (auto _ : state) {
        for (Move& m : moves) {
            m.time += kFrame;
            // With a duration of 1.2 s, time 1.5 gives one finished pass and t = 0.25; time 3.0
            // gives two passes and t = 0.5.
            double loops = std::floor(m.time / m.duration);
            float t = float((m.time - loops * m.duration) / m.duration);
            // Odd passes run backwards, so the 0.25 of the second pass becomes 0.75.
            if (int64_t(loops) % 2 == 1) t = 1 - t;
            float e = engine::Easing::Evaluate(engine::Ease::InOutQuad, t);
            m.transform->SetPosition(m.start + m.change * e);
        }
        // Makes the compiler treat memory as read here, so the writes of the frame can't be
        // dropped.
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * kTweens);
    engine::Application::Reset();
}
BENCHMARK(BM_RawTenThousandTransformMoves)->Unit(benchmark::kMicrosecond);

// Five lengths from 0.5 to 0.9 s; i = 8 leaves 3 and gives 0.8 s.
float ValueDuration(int i) { return 0.5f + (i % 5) * 0.1f; }

// Plain float properties, endless restart loops with an update callback each.
void BM_TenThousandValueTweensWithCallbacks(benchmark::State& state) {
    engine::Log::SetEcho(false);
    engine::Application::Reset();
    // Sized once and never grown, because the tweens keep pointers to its elements.
    std::vector<float> values(kTweens, 0.f);
    long updates = 0;
    for (int i = 0; i < kTweens; ++i) {
        float* v = &values[i];
        engine::Tween::To([v] { return *v; }, [v](float x) { *v = x; }, 1.f, ValueDuration(i))
            .SetLoops(-1)
            .OnUpdate([&updates] { ++updates; });
    }
    // Runs the first update ahead of the timed loop, as for the moves, so the work of a tween's
    // start isn't measured.
    engine::TweenManager::Get().Update(kFrame, kFrame);
    StepFrames(state);
    // Keeps the counter in use, so the callback's increments can't be optimised away.
    benchmark::DoNotOptimize(updates);
}
BENCHMARK(BM_TenThousandValueTweensWithCallbacks)->Unit(benchmark::kMicrosecond);

// The same as a plain array: clock, restart loop, default ease, the same setter and callback.
void BM_RawTenThousandValueTweensWithCallbacks(benchmark::State& state) {
    engine::Log::SetEcho(false);
    std::vector<float> values(kTweens, 0.f);
    long updates = 0;
    // The setter and callback are held as std::function, so each costs an indirect call and not an
    // inlined write.
    struct Value {
        std::function<void(float)> set;
        std::function<void()> onUpdate;
        float start, change, duration;
        double time;
    };
    std::vector<Value> tweens;
    tweens.reserve(kTweens);
    for (int i = 0; i < kTweens; ++i) {
        float* v = &values[i];
        // Start 0 and change 1 match the tweens above, which run from 0 to 1.
        tweens.push_back({[v](float x) { *v = x; }, [&updates] { ++updates; }, 0.f, 1.f, ValueDuration(i), 0});
    }
    for (auto _ : state) {
        for (Value& w : tweens) {
            w.time += kFrame;
            // With a duration of 0.8 s, time 2.0 gives two finished passes and t = 0.5, which
            // OutQuad turns into 0.75. A restart loop has no backward pass, so t is used as it is.
            double loops = std::floor(w.time / w.duration);
            float t = float((w.time - loops * w.duration) / w.duration);
            w.set(w.start + w.change * engine::Easing::Evaluate(engine::Ease::OutQuad, t));
            w.onUpdate();
        }
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * kTweens);
    benchmark::DoNotOptimize(updates);
}
BENCHMARK(BM_RawTenThousandValueTweensWithCallbacks)->Unit(benchmark::kMicrosecond);
}  // namespace
