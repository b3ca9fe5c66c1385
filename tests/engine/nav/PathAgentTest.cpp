#include <vector>

#include "support/EngineTest.h"
#include "engine/core/GameObject.h"
#include "engine/nav/GridGraph.h"
#include "engine/nav/GridPathfinder.h"
#include "engine/nav/PathAgent.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Physics2D.h"

using namespace engine;

namespace {

class NavTest : public EngineTest {
protected:
    // A 20 x 20 grid of unit nodes centred on the origin, with a wall across x = 0 from y = -10 to 6.
    void SetUp() override {
        EngineTest::SetUp();
        auto wall = GameObject::Create("Wall");
        wall->GetTransform()->SetPosition({0, -2});
        wall->AddComponent<BoxCollider2D>()->SetSize({1, 16});
        auto zone = GameObject::Create("Zone");  // a trigger never blocks
        zone->GetTransform()->SetPosition({-5, 5});
        auto trigger = zone->AddComponent<CircleCollider2D>();
        trigger->SetRadius(2);
        trigger->SetIsTrigger(true);
        auto go = GameObject::Create("Grid");
        grid = go->AddComponent<GridGraph>();
        GridGraphDef def;
        def.width = def.depth = 20;
        def.collisionDiameter = 0.9f;
        grid->Apply(def);
        Frames(1);
    }

    Ref<PathAgent> Agent(Vector2 at, Ref<Transform> marker) {
        auto go = GameObject::Create("Bot");
        go->GetTransform()->SetPosition(at);
        auto agent = go->AddComponent<PathAgent>();
        agent->SetMaxSpeed(6);
        agent->target = marker;
        return agent;
    }

    static Ref<Transform> Marker(Vector2 at) {
        auto m = GameObject::Create("Marker");
        m->GetTransform()->SetPosition(at);
        return Ref<Transform>(m->GetTransform());
    }

    Ref<GridGraph> grid;
};

TEST_F(NavTest, ScanBlocksSolidCollidersOnly) {
    EXPECT_FALSE(grid->IsWalkable(grid->NodeAt({0, 0}) % 20, grid->NodeAt({0, 0}) / 20));
    EXPECT_TRUE(grid->Map().walkable[size_t(grid->NodeAt({-5, 5}))]);
    EXPECT_TRUE(grid->Map().walkable[size_t(grid->NodeAt({0, 8}))]);  // the gap above the wall
    EXPECT_EQ(grid->ScanCount(), 1u);
}

TEST_F(NavTest, PathGoesAroundTheWallWithoutCuttingCorners) {
    std::vector<Vector2> path;
    ASSERT_TRUE(grid->FindPath({-5, -5}, {5, -5}, path));
    float top = -10;
    for (auto p : path) top = std::max(top, p.y);
    EXPECT_GT(top, 6);  // over the wall's end
    EXPECT_EQ(path.back(), (Vector2{5, -5}));
    for (size_t i = 1; i + 1 < path.size(); ++i) EXPECT_LE(Vector2::Distance(path[i - 1], path[i]), 1.5f);
    // Walled in: no path.
    GridMap boxed{3, 3, {1, 1, 1, 1, 0, 1, 1, 1, 1}};
    boxed.walkable = {0, 1, 0, 1, 1, 1, 0, 1, 0};
    GridPathfinder finder;
    std::vector<int> nodes;
    EXPECT_TRUE(finder.FindPath(boxed, 1, 7, nodes));
    EXPECT_FALSE(finder.FindPath(boxed, 0, 7, nodes));
    // Diagonal steps never squeeze between two blocked sides.
    GridMap pinch{2, 2, {1, 0, 0, 1}};
    EXPECT_FALSE(finder.FindPath(pinch, 0, 3, nodes));
}

TEST_F(NavTest, AgentReachesAMarkerMovedMidPath) {
    auto marker = Marker({-5, -5});
    auto agent = Agent({-8, -8}, marker);
    Frames(30);
    marker->SetPosition({5, -6});  // to the other side of the wall, mid-walk
    int searches = agent->SearchCount();
    for (int i = 0; i < 600 && !agent->ReachedEndOfPath(); ++i) Frames(1);
    EXPECT_GT(agent->SearchCount(), searches);
    EXPECT_TRUE(agent->ReachedEndOfPath());
    EXPECT_LE(Vector2::Distance(agent->GetTransform()->Position(), {5, -6}), agent->EndReachedDistance() + 1e-4f);
    EXPECT_EQ(agent->DesiredVelocity(), Vector2{});
}

TEST_F(NavTest, AgentStandingOnItsNextCornerSetsOff) {
    auto agent = Agent({-8.2f, -8.5f}, Marker({-3.5f, -8.5f}));
    agent->SetCanMove(false);
    Frames(2);
    ASSERT_TRUE(agent->HasPath());
    Vector2 corner = agent->Path().front();
    agent->GetTransform()->SetPosition({corner.x, corner.y, 0});  // e.g. spawned on a node centre
    agent->SetCanMove(true);
    Frames(10);
    EXPECT_GT(agent->GetTransform()->Position().x, corner.x + 0.5f);
}

TEST_F(NavTest, CanMoveOffStopsAtOnce) {
    auto agent = Agent({-8, -8}, Marker({8, -8}));
    Frames(10);
    ASSERT_GT(agent->DesiredVelocity().Magnitude(), 0);
    agent->SetCanMove(false);
    EXPECT_EQ(agent->DesiredVelocity(), Vector2{});
    EXPECT_EQ(agent->Velocity(), Vector2{});
    Vector3 held = agent->GetTransform()->Position();
    Frames(20);
    EXPECT_EQ(agent->GetTransform()->Position().x, held.x);
    EXPECT_EQ(agent->GetTransform()->Position().y, held.y);
    agent->SetCanMove(true);
    Frames(5);
    EXPECT_NE(agent->GetTransform()->Position().x, held.x);
}

TEST_F(NavTest, TeleportAndRescanSearchAgain) {
    auto agent = Agent({-8, -8}, Marker({-8, 8}));
    Frames(2);
    int searches = agent->SearchCount();
    agent->Teleport({8, 8});
    EXPECT_EQ(agent->SearchCount(), searches + 1);
    EXPECT_EQ(agent->GetTransform()->Position().x, 8);
    grid->Rescan();
    Frames(1);
    EXPECT_EQ(agent->SearchCount(), searches + 2);
}

}  // namespace
