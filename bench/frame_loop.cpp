// The frame loop's own cost: 1,000 behaviours, each updating and running one routine, flat and
// nested under chains of ancestors, beside a raw loop making the same calls and resumes; and
// world-position reads of 1,000 objects under chains of ancestors, beside reads of a plain array.
#include <benchmark/benchmark.h>

#include <coroutine>
#include <memory>
#include <vector>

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

// Args: behaviours, depth (ancestors above each behaviour's object).
void BM_FrameWithBehaviours(benchmark::State& state) {
    Log::SetEcho(false);
    Application::Reset();
    for (int i = 0; i < state.range(0); ++i) {
        Transform* parent = nullptr;
        for (int d = 0; d < state.range(1); ++d) parent = GameObject::Create("Level", parent)->GetTransform();
        GameObject::Create("Busy", parent)->AddComponent<Busy>();
    }
    Application::Frame(Application::kHeadlessFrame);
    for (auto _ : state) Application::Frame(Application::kHeadlessFrame);
    state.SetItemsProcessed(state.iterations() * state.range(0));
    Application::Reset();
}
BENCHMARK(BM_FrameWithBehaviours)->Args({100, 0})->Args({1000, 0})->Args({1000, 10})->Args({1000, 20})->Unit(benchmark::kMicrosecond);

// The same work without the engine: a virtual update per object, then one coroutine resume each.
struct RawTask {
    struct promise_type {
        RawTask get_return_object() { return RawTask{std::coroutine_handle<promise_type>::from_promise(*this)}; }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() {}
    };
    std::coroutine_handle<promise_type> handle;
};

class RawBusyBase {
public:
    virtual ~RawBusyBase() = default;
    virtual void Update() = 0;
};

class RawBusy final : public RawBusyBase {
public:
    float value = 0;
    std::coroutine_handle<> routine;
    RawTask Pulse() {
        for (;;) {
            value += 1;
            co_await std::suspend_always{};
        }
    }
    void Update() override { value += Time::DeltaTime(); }
    ~RawBusy() override {
        if (routine) routine.destroy();
    }
};

void BM_RawFrameWithBehaviours(benchmark::State& state) {
    Log::SetEcho(false);
    Application::Reset();
    std::vector<std::unique_ptr<RawBusyBase>> objects;
    std::vector<RawBusy*> busy;
    for (int i = 0; i < state.range(0); ++i) {
        auto b = std::make_unique<RawBusy>();
        b->routine = b->Pulse().handle;
        b->routine.resume();
        busy.push_back(b.get());
        objects.push_back(std::move(b));
    }
    for (auto _ : state) {
        for (auto& o : objects) o->Update();
        for (RawBusy* b : busy) b->routine.resume();
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_RawFrameWithBehaviours)->Args({100, 0})->Args({1000, 0})->Unit(benchmark::kMicrosecond);
}  // namespace

namespace {
// 1,000 leaves, each under its own chain of `depth` turned and shifted ancestors.
std::vector<Transform*> MakeChains(int depth, std::vector<Transform*>* roots = nullptr) {
    std::vector<Transform*> leaves;
    for (int i = 0; i < 1000; ++i) {
        Transform* parent = nullptr;
        for (int d = 0; d < depth; ++d) {
            parent = GameObject::Create("Level", parent)->GetTransform();
            parent->SetLocalPosition({1, 0, 0});
            parent->SetLocalRotation(5);
            if (d == 0 && roots) roots->push_back(parent);
        }
        Transform* leaf = GameObject::Create("Leaf", parent)->GetTransform();
        leaf->SetLocalPosition({float(i % 10), 1, 0});
        leaves.push_back(leaf);
    }
    return leaves;
}

// Arg: depth. Every leaf's world position read once per iteration; nothing moves.
void BM_WorldPositionReads(benchmark::State& state) {
    Log::SetEcho(false);
    Application::Reset();
    std::vector<Transform*> leaves = MakeChains(int(state.range(0)));
    for (auto _ : state) {
        Vector3 sum;
        for (Transform* t : leaves) sum += t->Position();
        benchmark::DoNotOptimize(sum);
    }
    state.SetItemsProcessed(state.iterations() * 1000);
    Application::Reset();
}
BENCHMARK(BM_WorldPositionReads)->Arg(0)->Arg(10)->Unit(benchmark::kMicrosecond);

// Arg: depth. Each chain's root moves, then every leaf is read: the changed flag's whole path.
void BM_WorldPositionReadsAfterRootsMove(benchmark::State& state) {
    Log::SetEcho(false);
    Application::Reset();
    std::vector<Transform*> roots;
    std::vector<Transform*> leaves = MakeChains(int(state.range(0)), &roots);
    float x = 0;
    for (auto _ : state) {
        x += 0.01f;
        for (Transform* r : roots) r->SetLocalPosition({x, 0, 0});
        Vector3 sum;
        for (Transform* t : leaves) sum += t->Position();
        benchmark::DoNotOptimize(sum);
    }
    state.SetItemsProcessed(state.iterations() * 1000);
    Application::Reset();
}
BENCHMARK(BM_WorldPositionReadsAfterRootsMove)->Arg(10)->Unit(benchmark::kMicrosecond);

// The same reads from a plain array of positions.
void BM_RawWorldPositionReads(benchmark::State& state) {
    std::vector<Vector3> positions;
    for (int i = 0; i < 1000; ++i) positions.push_back({float(i % 10), 1, 0});
    for (auto _ : state) {
        Vector3 sum;
        for (const Vector3& p : positions) sum += p;
        benchmark::DoNotOptimize(sum);
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * 1000);
}
BENCHMARK(BM_RawWorldPositionReads)->Unit(benchmark::kMicrosecond);
}  // namespace
