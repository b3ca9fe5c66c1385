// The physics step against raw Box2D on the same world, A* across a walled 64 x 64 grid, and
// path agents re-planning over a simulated minute.
#include <benchmark/benchmark.h>

#include <box2d/box2d.h>

#include <cmath>
#include <vector>

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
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

// 20 agents whose markers jump to random free cells every 0.5 s, for one simulated minute
// (3,600 frames of 1/60 s, movement and searches included).
void BM_TwentyAgentsReplanningForAMinute(benchmark::State& state) {
    Log::SetEcho(false);
    long searches = 0;
    for (auto _ : state) {
        state.PauseTiming();
        Application::Reset();
        Application::SetHeadless(true);
        Random::Seed(7);
        auto grid = WalledGrid();
        std::vector<Ref<PathAgent>> agents;
        std::vector<Ref<Transform>> markers;
        std::vector<int> free;
        for (int n = 0; n < grid->Map().Count(); ++n)
            if (grid->Map().walkable[size_t(n)]) free.push_back(n);
        for (int i = 0; i < 20; ++i) {
            auto marker = GameObject::Create("Marker");
            markers.emplace_back(marker->GetTransform());
            auto bot = GameObject::Create("Bot");
            bot->GetTransform()->SetPosition(grid->NodePosition(free[size_t(Random::Range(0, int(free.size())))]));
            auto agent = bot->AddComponent<PathAgent>();
            agent->SetMaxSpeed(8);
            agent->target = markers.back();
            agents.push_back(agent);
        }
        state.ResumeTiming();
        for (int half = 0; half < 120; ++half) {
            for (auto& m : markers) m->SetPosition(grid->NodePosition(free[size_t(Random::Range(0, int(free.size())))]));
            Application::Step(30);
        }
        for (auto& a : agents) searches += a->SearchCount();
    }
    state.counters["searches/minute"] = double(searches) / double(state.iterations());
    Application::Reset();
}
BENCHMARK(BM_TwentyAgentsReplanningForAMinute)->Unit(benchmark::kMillisecond);

}  // namespace
