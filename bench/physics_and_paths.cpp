// The physics step against raw Box2D on the same world, A* across a walled 64 x 64 grid, path
// agents re-planning over a simulated minute, and a door's change to the grid: its own cells
// tested again beside the whole grid rescanned, alone and with agents walking.
#include <benchmark/benchmark.h>

#include <box2d/box2d.h>

#include <cmath>
#include <vector>

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Rect.h"
#include "engine/nav/GridGraph.h"
#include "engine/nav/PathAgent.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/ICollisionHandler2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody2D.h"

namespace {
using namespace engine;

constexpr int kAgents = 40, kWalls = 200, kTriggers = 60;
constexpr float kStep = 0.02f;

// The shared layout: walls on a 20 x 10 lattice, triggers between them, agents spread over it.
Vector2 WallAt(int i) { return {float(i % 20) * 5 - 50, float(i / 20) * 5 - 25}; }
Vector2 TriggerAt(int i) { return {float(i % 12) * 8 - 46 + 2.5f, float(i / 12) * 10 - 22.5f}; }
Vector2 AgentAt(int i) { return {float(i % 8) * 12 - 45 + 1.2f, float(i / 8) * 10 - 21 + 1.3f}; }
// Each agent turns slowly, like a walker steering toward its goals.
Vector2 AgentVelocity(int i, long step) {
    float a = float(i) * 0.7f + float(step) * 0.01f;
    return {std::cos(a) * 4, std::sin(a) * 4};
}

struct Counter : Behaviour, ICollisionHandler2D {
    long events = 0;
    void OnTriggerEnter2D(Collider2D&) override { ++events; }
    void OnTriggerStay2D(Collider2D&) override { ++events; }
    void OnTriggerExit2D(Collider2D&) override { ++events; }
};

void BM_PhysicsStep(benchmark::State& state) {
    Log::SetEcho(false);
    Application::Reset();
    Physics2D::SetGravity({0, 0});
    for (int i = 0; i < kWalls; ++i) {
        auto go = GameObject::Create("Wall");
        go->GetTransform()->SetPosition(WallAt(i));
        go->AddComponent<BoxCollider2D>()->SetSize({2, 1});
    }
    std::vector<Ref<Counter>> counters;
    for (int i = 0; i < kTriggers; ++i) {
        auto go = GameObject::Create("Trigger");
        go->GetTransform()->SetPosition(TriggerAt(i));
        auto c = go->AddComponent<CircleCollider2D>();
        c->SetRadius(1.5f);
        c->SetIsTrigger(true);
        counters.push_back(go->AddComponent<Counter>());
    }
    std::vector<Ref<Rigidbody2D>> agents;
    for (int i = 0; i < kAgents; ++i) {
        auto go = GameObject::Create("Agent");
        go->GetTransform()->SetPosition(AgentAt(i));
        go->AddComponent<CircleCollider2D>()->SetRadius(0.4f);
        auto rb = go->AddComponent<Rigidbody2D>();
        rb->SetFreezeRotation(true);
        agents.push_back(rb);
    }
    long step = 0;
    for (auto _ : state) {
        for (int i = 0; i < kAgents; ++i) agents[size_t(i)]->SetVelocity(AgentVelocity(i, step));
        Physics2D::Simulate(kStep);
        ++step;
    }
    long events = 0;
    for (auto& c : counters) events += c->events;
    state.counters["triggerEvents/step"] = double(events) / double(step);
    state.counters["contacts"] = double(PhysicsWorld::World().GetContactCount());
    state.counters["x0"] = agents[0]->Position().x;
    Application::Reset();
}
BENCHMARK(BM_PhysicsStep)->Unit(benchmark::kMicrosecond)->Iterations(5000);

struct RawCounter : b2ContactListener {
    long events = 0;
    void BeginContact(b2Contact* c) override { events += c->GetFixtureA()->IsSensor() || c->GetFixtureB()->IsSensor(); }
    void EndContact(b2Contact* c) override { events += c->GetFixtureA()->IsSensor() || c->GetFixtureB()->IsSensor(); }
};

void BM_RawPhysicsStep(benchmark::State& state) {
    b2World world({0, 0});
    RawCounter counter;
    world.SetContactListener(&counter);
    for (int i = 0; i < kWalls; ++i) {
        b2BodyDef def;
        def.position.Set(WallAt(i).x, WallAt(i).y);
        b2PolygonShape box;
        box.SetAsBox(1, 0.5f);
        b2FixtureDef fd;
        fd.shape = &box;
        fd.friction = 0.4f;  // the collider's default
        world.CreateBody(&def)->CreateFixture(&fd);
    }
    for (int i = 0; i < kTriggers; ++i) {
        b2BodyDef def;
        def.position.Set(TriggerAt(i).x, TriggerAt(i).y);
        b2CircleShape circle;
        circle.m_radius = 1.5f;
        b2FixtureDef fd;
        fd.shape = &circle;
        fd.isSensor = true;
        world.CreateBody(&def)->CreateFixture(&fd);
    }
    std::vector<b2Body*> agents;
    for (int i = 0; i < kAgents; ++i) {
        b2BodyDef def;
        def.type = b2_dynamicBody;
        def.fixedRotation = true;
        def.position.Set(AgentAt(i).x, AgentAt(i).y);
        def.angularDamping = 0.05f;
        b2CircleShape circle;
        circle.m_radius = 0.4f;
        b2FixtureDef fd;
        fd.shape = &circle;
        fd.friction = 0.4f;
        fd.density = 1 / (b2_pi * 0.4f * 0.4f);  // mass 1, as a body's default
        b2Body* body = world.CreateBody(&def);
        body->CreateFixture(&fd);
        agents.push_back(body);
    }
    long step = 0;
    for (auto _ : state) {
        for (int i = 0; i < kAgents; ++i) {
            Vector2 v = AgentVelocity(i, step);
            agents[size_t(i)]->SetLinearVelocity({v.x, v.y});
        }
        world.Step(kStep, 8, 3);
        ++step;
    }
    state.counters["sensorContactEvents/step"] = double(counter.events) / double(step);
    state.counters["contacts"] = double(world.GetContactCount());
    state.counters["x0"] = agents[0]->GetPosition().x;
}
BENCHMARK(BM_RawPhysicsStep)->Unit(benchmark::kMicrosecond)->Iterations(5000);

// A 64 x 64 grid of unit nodes split into 4 x 4 rooms of 16 x 16 by walls, each wall between two
// rooms with a 3-node door somewhere along it.
Ref<GridGraph> WalledGrid() {
    auto wall = [](Vector2 from, Vector2 to) {
        auto go = GameObject::Create("Wall");
        go->GetTransform()->SetPosition((from + to) / 2);
        Vector2 size{std::max(std::fabs(to.x - from.x), 1.f), std::max(std::fabs(to.y - from.y), 1.f)};
        go->AddComponent<BoxCollider2D>()->SetSize(size);
    };
    for (int line = 1; line <= 3; ++line) {
        float at = float(line * 16) - 32;
        for (int room = 0; room < 4; ++room) {
            float lo = float(room * 16) - 32, hi = lo + 16;
            float door = lo + 3 + float((line * 5 + room * 7) % 9);  // the door spans door .. door + 3
            wall({at, lo}, {at, door});
            wall({at, door + 3}, {at, hi});
            float door2 = lo + 3 + float((line * 3 + room * 5) % 9);
            wall({lo, at}, {door2, at});
            wall({door2 + 3, at}, {hi, at});
        }
    }
    auto go = GameObject::Create("Grid");
    auto grid = go->AddComponent<GridGraph>();
    GridGraphDef def;
    def.width = def.depth = 64;
    def.collisionDiameter = 0.8f;
    grid->Apply(def);
    grid->Scan();
    return grid;
}

void BM_AStarAcrossGrid64(benchmark::State& state) {
    Log::SetEcho(false);
    Application::Reset();
    auto grid = WalledGrid();
    std::vector<Vector2> path;
    for (auto _ : state) {
        grid->FindPath({-31.5f, -31.5f}, {31.5f, 31.5f}, path);
        benchmark::DoNotOptimize(path.data());
    }
    state.counters["pathNodes"] = double(path.size());
    state.counters["expanded"] = double(grid->LastExpanded());
    Application::Reset();
}
BENCHMARK(BM_AStarAcrossGrid64)->Unit(benchmark::kMicrosecond);

// A fresh headless world: the walled grid and 20 agents on random free cells, each following a
// marker of its own.
struct Walkers {
    explicit Walkers(float speed) {
        Application::Reset();
        Application::SetHeadless(true);
        Random::Seed(7);
        grid = WalledGrid();
        for (int n = 0; n < grid->Map().Count(); ++n)
            if (grid->Map().walkable[size_t(n)]) free.push_back(n);
        for (int i = 0; i < 20; ++i) {
            auto marker = GameObject::Create("Marker");
            markers.emplace_back(marker->GetTransform());
            auto bot = GameObject::Create("Bot");
            bot->GetTransform()->SetPosition(Cell());
            auto agent = bot->AddComponent<PathAgent>();
            agent->SetMaxSpeed(speed);
            agent->target = markers.back();
            agents.push_back(agent);
        }
    }
    Vector2 Cell() const { return grid->NodePosition(free[size_t(Random::Range(0, int(free.size())))]); }
    void Scatter() {
        for (auto& m : markers) m->SetPosition(Cell());
    }
    long Searches() const {
        long n = 0;
        for (auto& a : agents) n += a->SearchCount();
        return n;
    }

    Ref<GridGraph> grid;
    std::vector<Ref<PathAgent>> agents;
    std::vector<Ref<Transform>> markers;
    std::vector<int> free;
};

// 20 agents whose markers jump to random free cells every 0.5 s, for one simulated minute
// (3,600 frames of 1/60 s, movement and searches included).
void BM_TwentyAgentsReplanningForAMinute(benchmark::State& state) {
    Log::SetEcho(false);
    long searches = 0;
    for (auto _ : state) {
        state.PauseTiming();
        Walkers walkers(8);
        state.ResumeTiming();
        for (int half = 0; half < 120; ++half) {
            walkers.Scatter();
            Application::Step(30);
        }
        searches += walkers.Searches();
    }
    state.counters["searches/minute"] = double(searches) / double(state.iterations());
    Application::Reset();
}
BENCHMARK(BM_TwentyAgentsReplanningForAMinute)->Unit(benchmark::kMillisecond);

// Leaves that close the first `count` doors of the vertical walls of WalledGrid.
std::vector<Ref<BoxCollider2D>> DoorLeaves(int count) {
    std::vector<Ref<BoxCollider2D>> leaves;
    for (int k = 0; k < count; ++k) {
        int line = 1 + k % 3, room = k / 3 % 4;
        float at = float(line * 16) - 32, lo = float(room * 16) - 32;
        float door = lo + 3 + float((line * 5 + room * 7) % 9);
        auto go = GameObject::Create("Door");
        go->GetTransform()->SetPosition({at, door + 1.5f});
        auto leaf = go->AddComponent<BoxCollider2D>();
        leaf->SetSize({1, 3});
        leaf->SetEnabled(false);
        leaves.push_back(leaf);
    }
    return leaves;
}

// One door opening or closing: its cells tested again (range 0) or the whole grid (range 1, as
// every door change did before).
void BM_DoorChangeRescan(benchmark::State& state) {
    Log::SetEcho(false);
    Application::Reset();
    auto grid = WalledGrid();
    auto leaf = DoorLeaves(1)[0];
    Rect area{leaf->GetTransform()->Position().x - 0.5f, leaf->GetTransform()->Position().y - 1.5f, 1, 3};
    bool whole = state.range(0) == 1;
    uint64_t tested = grid->NodesTested();
    for (auto _ : state) {
        leaf->SetEnabled(!leaf->Enabled());
        if (whole) grid->Rescan();
        else grid->ScanArea(area);
    }
    state.counters["nodesTested"] = double(grid->NodesTested() - tested) / double(state.iterations());
    Application::Reset();
}
BENCHMARK(BM_DoorChangeRescan)->ArgName("whole")->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

// 20 agents walking to random free cells (new ones every 2 s) for a simulated minute while six
// doors toggle, one every 0.5 s; the doors rescan their own cells (range 0) or the whole grid
// (range 1). Searches count the re-plans the changes caused.
void BM_TwentyAgentsBesideTogglingDoors(benchmark::State& state) {
    Log::SetEcho(false);
    bool whole = state.range(0) == 1;
    long searches = 0;
    for (auto _ : state) {
        state.PauseTiming();
        Walkers walkers(6);
        auto leaves = DoorLeaves(6);
        state.ResumeTiming();
        for (int half = 0; half < 120; ++half) {
            if (half % 4 == 0) walkers.Scatter();
            auto& leaf = leaves[size_t(half) % leaves.size()];
            leaf->SetEnabled(!leaf->Enabled());
            Vector2 at = leaf->GetTransform()->Position();
            if (whole) walkers.grid->Rescan();
            else walkers.grid->ScanArea({at.x - 0.5f, at.y - 1.5f, 1, 3});
            Application::Step(30);
        }
        searches += walkers.Searches();
    }
    state.counters["searches/minute"] = double(searches) / double(state.iterations());
    Application::Reset();
}
BENCHMARK(BM_TwentyAgentsBesideTogglingDoors)->ArgName("whole")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace
