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

namespace {

// A 20 x 20 grid split by a wall along x = 0 with two ways across: a door from y = -1 to 1 and
// a gap at the top, above y = 6. Through the door from (-3, -2) to (3, -2) is about 6 units;
// over the top about 17.
class DoorNavTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        WallPiece({0, -5.5f}, {1, 9});
        WallPiece({0, 3.5f}, {1, 5});
        auto leaf = GameObject::Create("Door");
        door = leaf->AddComponent<BoxCollider2D>();
        door->SetSize({1, 2});
        auto go = GameObject::Create("Grid");
        grid = go->AddComponent<GridGraph>();
        GridGraphDef def;
        def.width = def.depth = 20;
        def.collisionDiameter = 0.9f;
        grid->Apply(def);
        Frames(1);
    }
    static void WallPiece(Vector2 at, Vector2 size) {
        auto go = GameObject::Create("Wall");
        go->GetTransform()->SetPosition(at);
        go->AddComponent<BoxCollider2D>()->SetSize(size);
    }
    Ref<PathAgent> Walker(Vector2 from, Vector2 to) {
        auto bot = GameObject::Create("Bot");
        bot->GetTransform()->SetPosition(from);
        auto agent = bot->AddComponent<PathAgent>();
        agent->SetMaxSpeed(8);
        agent->SetDestination(to);
        return agent;
    }
    static float Top(const Ref<PathAgent>& agent) {
        float top = -10;
        for (auto p : agent->Path()) top = std::max(top, p.y);
        return top;
    }
    static constexpr Rect kDoorArea{-0.5f, -1, 1, 2};
    Ref<BoxCollider2D> door;
    Ref<GridGraph> grid;
};

// The door's rescan tests only the nodes its leaf can touch, and leaves the grid as a whole
// scan would.
TEST_F(DoorNavTest, ADoorRescanTestsOnlyItsCellsAndMatchesAWholeScan) {
    for (bool close : {false, true}) {
        door->SetEnabled(!close);
        grid->Scan();
        door->SetEnabled(close);
        uint64_t tested = grid->NodesTested();
        // The leaf covers columns -0.5 and 0.5 and rows -0.5 and 0.5; each of them changes.
        EXPECT_EQ(grid->ScanArea(kDoorArea), 4) << "close " << close;
        EXPECT_EQ(grid->NodesTested() - tested, 4u) << "close " << close;
        std::vector<uint8_t> partial = grid->Map().walkable;
        grid->Scan();
        EXPECT_EQ(partial, grid->Map().walkable) << "close " << close;
    }
}

// A door closing across an agent's path makes it re-plan over the top; a door opening makes
// an agent on the detour re-plan through it. An agent whose way the change cannot concern keeps
// its path.
TEST_F(DoorNavTest, AgentsReplanWhenADoorBlocksTheirPathOrOpensAShorterWay) {
    struct Case {
        bool closing;
        bool overTopBefore, overTopAfter;  // the path's highest point lies above the wall's end at 6
    };
    for (Case c : {Case{true, false, true}, Case{false, true, false}}) {
        door->SetEnabled(!c.closing);
        grid->Scan();
        auto crossing = Walker({-3, -2}, {3, -2});
        auto aside = Walker({-8, -8}, {-8, -4});
        Frames(1);
        ASSERT_TRUE(crossing->HasPath());
        EXPECT_EQ(Top(crossing) > 6, c.overTopBefore) << "closing " << c.closing;
        float before = crossing->RemainingDistance();
        int crossingSearches = crossing->SearchCount(), asideSearches = aside->SearchCount();
        door->SetEnabled(c.closing);
        grid->ScanArea(kDoorArea);
        Frames(1);
        EXPECT_EQ(crossing->SearchCount(), crossingSearches + 1) << "closing " << c.closing;
        EXPECT_EQ(aside->SearchCount(), asideSearches) << "closing " << c.closing;
        EXPECT_EQ(Top(crossing) > 6, c.overTopAfter) << "closing " << c.closing;
        if (!c.closing) EXPECT_LT(crossing->RemainingDistance(), before / 2);
        Frames(200);
        EXPECT_TRUE(crossing->ReachedEndOfPath()) << "closing " << c.closing;
        Object::Destroy(crossing->GetGameObject());
        Object::Destroy(aside->GetGameObject());
        Frames(1);
    }
}

}  // namespace
