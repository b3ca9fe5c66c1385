/*
 * Checks the 2D helper functions against values worked out by hand: angles, rotated and random
 * positions, nearest and farthest points, edge midpoints and circle cuts. Ties and empty lists
 * have fixed results that callers can rely on. Most tests need no engine; the last one uses a
 * fixture because it compares components in a scene.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "GameTool/Math2DUlts.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "support/EngineTest.h"

using GameTool::EDirection;
using GameTool::Math2DUlts;
using engine::Vector2;
using engine::Vector3;

namespace {
// Leaves z out, since these helpers work in the plane.
void ExpectNear(Vector3 a, Vector3 b) {
    EXPECT_NEAR(a.x, b.x, 1e-4f);
    EXPECT_NEAR(a.y, b.y, 1e-4f);
}
}  // namespace

TEST(Math2DUlts, LookEulerFromEitherAxis) {
    struct Case {
        Vector2 forward;
        EDirection direction;
        float angle;
    };
    // The direction names the local axis that should point along forward. For X the angle is that
    // of the vector itself, so (-1, 1) gives 135; for Y it is 90 less, so (1, 0) gives 0 - 90 =
    // -90.
    const Case cases[] = {
        {{0, 1}, EDirection::Y, 0},    {{1, 0}, EDirection::Y, -90},  {{-1, 0}, EDirection::Y, 90},
        {{0, -1}, EDirection::Y, -180}, {{1, 0}, EDirection::X, -0.f}, {{0, 1}, EDirection::X, 90},
        {{0, -1}, EDirection::X, -90}, {{-1, 1}, EDirection::X, 135},
    };
    for (const Case& c : cases)
        EXPECT_NEAR(Math2DUlts::LookEuler(c.forward, c.direction).z, c.angle, 1e-3f)
            << c.forward.x << "," << c.forward.y;
    EXPECT_NEAR(Math2DUlts::RotateTowards(0, {0, 1}, 30, EDirection::X), 30, 1e-3f);
    // Only 10 degrees remain from 80 to 90, so the step of 30 stops at the target instead of going
    // past it.
    EXPECT_NEAR(Math2DUlts::RotateTowards(80, {0, 1}, 30, EDirection::X), 90, 1e-3f);
}

TEST(Math2DUlts, AnglesAndPositions) {
    Vector2 turned = Math2DUlts::AddAngle({2, 0}, 90);
    EXPECT_NEAR(turned.x, 0, 1e-4f);
    EXPECT_NEAR(turned.y, 2, 1e-4f);
    // Centre plus radius times (cos 180, sin 180): (1 - 2, 1 + 0) = (-1, 1).
    ExpectNear(Math2DUlts::GetPositionByAngle(180, {1, 1, 0}, 2), {-1, 1, 0});
    EXPECT_FLOAT_EQ(Math2DUlts::Angle({0, 0}, {1, 0}), 0);  // no direction, no angle

    // A fixed seed makes the fifty samples the same in each run.
    engine::Random::Seed(7);
    for (int i = 0; i < 50; ++i) {
        Vector3 p = Math2DUlts::GetRandomPositionCircle({5, 5, 0}, 1, 2);
        float d = Vector3::Distance(p, {5, 5, 0});
        EXPECT_GE(d, 1 - 1e-4f);
        EXPECT_LE(d, 2 + 1e-4f);
        Vector2 r = Math2DUlts::Random();
        EXPECT_TRUE(r.x == -1 || r.x == 0);
        EXPECT_TRUE(r.y == -1 || r.y == 0);
    }
}

TEST(Math2DUlts, NearestAndFarthestWithTiesAndEmptyLists) {
    std::vector<Vector3> points = {{1, 0, 0}, {-1, 0, 0}, {0, 3, 0}, {0, -3, 0}};
    ExpectNear(Math2DUlts::MinDistance({}, points), {1, 0, 0});  // first of the tie
    ExpectNear(Math2DUlts::MaxDistance({}, points), {0, 3, 0});
    ExpectNear(Math2DUlts::GetCenter(points), {0, 0, 0});
    ExpectNear(Math2DUlts::MinDistanceMidPointOfPolygon({0, 0, 0}, points), {0, 0, 0});
    // Midpoints of neighbouring points: (0, 0), (-0.5, 1.5) and (0, 0) again. The second is the
    // farthest from the origin.
    ExpectNear(Math2DUlts::MaxDistanceMidPointOfPolygon({0, 0, 0}, points), {-0.5f, 1.5f, 0});

    ExpectNear(Math2DUlts::GetCenter({}), {0, 0, 0});
    // With no points, or a single one that forms no edge, the query position comes back unchanged;
    // only the centre of nothing is the origin.
    ExpectNear(Math2DUlts::MaxDistance({2, 2, 0}, {}), {2, 2, 0});
    ExpectNear(Math2DUlts::MinDistanceMidPointOfPolygon({2, 2, 0}, {{1, 1, 0}}), {2, 2, 0});
    ExpectNear(Math2DUlts::MinCircleCut({2, 2, 0}, 1, {}), {2, 2, 0});
}

// The half-segment over the radius goes into acos: beyond the circle it must be clamped, never NaN.
TEST(Math2DUlts, MinCircleCutClampsTheCosine) {
    struct Case {
        float radius;
        Vector3 expected;
    };
    // Segment from (0,0) to (10,0): half-length 5.
    const Case cases[] = {{1, {1, 0, 0}}, {5, {5, 0, 0}}, {0, {0, 0, 0}}};
    for (const Case& c : cases) {
        // Radius 1 gives 5 / 1 = 5, clamped to 1, so the angle is 0 and the cut lies on the
        // segment, 1 from its start. Radius 0 divides by zero and must end at the start point.
        Vector3 cut = Math2DUlts::MinCircleCut({10, 0, 0}, c.radius, {{0, 0, 0}, {10, 0, 0}});
        ASSERT_FALSE(std::isnan(cut.x) || std::isnan(cut.y)) << c.radius;
        ExpectNear(cut, c.expected);
    }
    // A circle larger than the half-segment cuts off the line, at 60 degrees for radius 10.
    Vector3 cut = Math2DUlts::MinCircleCut({5, 9, 0}, 10, {{0, 0, 0}, {10, 0, 0}});
    // The cosine is 5 / 10 = 0.5, so the cut is at (10 * cos 60, 10 * sin 60).
    ExpectNear(cut, {5, 8.660254f, 0});
}

class Math2DUltsScene : public EngineTest {};

TEST_F(Math2DUltsScene, ComponentsCompareTheirTransformPositions) {
    auto a = engine::GameObject::Create("a");
    auto b = engine::GameObject::Create("b");
    a->GetTransform()->SetPosition({1, 0, 0});
    b->GetTransform()->SetPosition({4, 0, 0});
    // The null entry must be skipped, not read.
    std::vector<engine::Transform*> items = {a->GetTransform(), nullptr, b->GetTransform()};
    EXPECT_EQ(Math2DUlts::MinDistance(Vector3{0, 0, 0}, items), a->GetTransform());
    EXPECT_EQ(Math2DUlts::MaxDistance(Vector3{0, 0, 0}, items), b->GetTransform());
    // The component version has no position to fall back on, so an empty list gives null.
    EXPECT_EQ(Math2DUlts::MinDistance(Vector3{0, 0, 0}, std::vector<engine::Transform*>{}), nullptr);
}
