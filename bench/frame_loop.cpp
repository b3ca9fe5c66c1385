#include <benchmark/benchmark.h>

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/time/Time.h"

using namespace engine;

namespace {
class Busy : public Behaviour {
public:
    float value = 0;
    Routine Pulse() {
        for (;;) {
            value += 1;
            co_await NextFrame();
        }
    }

protected:
    void Start() override { StartRoutine("Pulse", Pulse()); }
    void Update() override { value += Time::DeltaTime(); }
};

void BM_EmptyFrame(benchmark::State& state) {
    Log::SetEcho(false);
    Application::Reset();
    for (auto _ : state) Application::Frame(Application::kHeadlessFrame);
    Application::Reset();
}
BENCHMARK(BM_EmptyFrame);

void BM_FrameWithBehaviours(benchmark::State& state) {
    Log::SetEcho(false);
    Application::Reset();
    for (int i = 0; i < state.range(0); ++i) GameObject::Create("Busy")->AddComponent<Busy>();
    Application::Frame(Application::kHeadlessFrame);
    for (auto _ : state) Application::Frame(Application::kHeadlessFrame);
    state.SetItemsProcessed(state.iterations() * state.range(0));
    Application::Reset();
}
BENCHMARK(BM_FrameWithBehaviours)->Arg(1000);
}  // namespace
