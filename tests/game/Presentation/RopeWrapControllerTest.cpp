/*
 * Checks a rope between a hand and a flying tip that bends around wall corners, straightens again
 * and finally pulls the tip home. The rope works in physics steps, so tests move the tip by hand,
 * call StepPhysics and then read the line's points, the bend count and the swing list. A straight
 * rope has 2 points, and each bend adds one between the hand and the tip. RopeIsJustShot must come
 * before the first step, and the fixture calls it.
 */
#include <cmath>

#include "Presentation/World/IRopeOwner.h"
#include "Presentation/World/RopeWrapController.h"
#include "engine/core/GameObject.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/PolygonCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/time/Time.h"
#include "support/EngineTest.h"

using namespace engine;
using RopeWrapper::RopeWrapController;

namespace {

// Stands in for the rope's user and counts how often it is told that the tip is back.
struct Owner : Behaviour, RopeWrapper::IRopeOwner {
    int returned = 0;
    void RopeReturnedHome() override { ++returned; }
};

// The hand at the origin, a square wall from (2, 0.5) to (3, 1.5) on the "Wall" layer, and the tip.
class RopeTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // Without gravity, nothing but the tests and the rope moves the tip.
        Physics2D::SetGravity({0, 0});
        LayerMask::SetLayerName(8, "Wall");
        auto wall = GameObject::Create("Wall");
        wall->SetLayer(8);
        wall->GetTransform()->SetPosition({2.5f, 1});
        // Corners are relative to the wall's position (2.5, 1), which gives the square from (2,
        // 0.5) to (3, 1.5).
        wall->AddComponent<PolygonCollider2D>()->SetPoints({{-0.5f, -0.5f}, {0.5f, -0.5f}, {0.5f, 0.5f}, {-0.5f, 0.5f}});
        wall->AddComponent<Rigidbody2D>()->SetBodyType(RigidbodyType2D::Static);
        hand = GameObject::Create("Hand");
        auto tip = GameObject::Create("Tip");
        tip->GetTransform()->SetPosition({5, 0});
        line = tip->AddComponent<LineRenderer>();
        line->SetWidth(0.1f);
        rope = tip->AddComponent<RopeWrapController>();
        rope->startPos = Ref<Transform>(hand->GetTransform());
        rope->ropeLineRenderer = line;
        owner = hand->AddComponent<Owner>();
        rope->ropeControl = owner;
        Frames(2);
        rope->RopeIsJustShot();
    }

    // Plays frames until the fixed clock has moved, because a single frame need not contain a
    // physics step.
    static void StepPhysics() {
        double t = Time::FixedTime();
        while (Time::FixedTime() == t) Frames(1);
    }
    void MoveTip(Vector2 to) { rope->GetTransform()->SetPosition(to); }

    Ref<GameObject> hand;
    Ref<LineRenderer> line;
    Ref<RopeWrapController> rope;
    Ref<Owner> owner;
};

TEST_F(RopeTest, BendsAtTheNearestCornerAndUnbendsWhenSwungBackPastIt) {
    StepPhysics();
    EXPECT_EQ(line->PositionCount(), 2);  // (5, 0): clear of the wall

    // At x = 2 the straight rope is at height 0.8, which is 0.3 from the lower corner and 0.7 from
    // the upper one, so it bends at the lower.
    MoveTip({5, 2});  // the straight rope would cross the wall's left face near its lower corner
    StepPhysics();
    ASSERT_EQ(line->PositionCount(), 3);
    EXPECT_EQ(rope->pivotsAdded, 1);
    EXPECT_EQ(rope->pivotSwingList, std::vector<bool>{true});
    // The corner (2, 0.5), pushed 5 x width / 10 = 0.05 away from the wall's centre (2.5, 1).
    Vector3 bend = line->GetPosition(1);
    // The push runs along the diagonal from the centre, so 0.05 splits into 0.035 on both axes and
    // the bend lies at about (1.965, 0.465).
    EXPECT_NEAR(bend.x, 2 - 0.05f / std::sqrt(2.f), 1e-4f);
    EXPECT_NEAR(bend.y, 0.5f - 0.05f / std::sqrt(2.f), 1e-4f);
    EXPECT_EQ(Vector2(line->GetPosition(2)), (Vector2{5, 2}));

    for (int i = 0; i < 5; ++i) StepPhysics();  // the wall still hides the tip: the bend stays
    EXPECT_EQ(line->PositionCount(), 3);

    MoveTip({5, -1});  // swung back under the corner: clear view, growing bend, matching side
    StepPhysics();
    EXPECT_EQ(line->PositionCount(), 2);
    // The count, the swing list and the line's points must shrink together, or later unbending
    // would read the wrong entry.
    EXPECT_EQ(rope->pivotsAdded, 0);
    EXPECT_TRUE(rope->pivotSwingList.empty());
}

TEST_F(RopeTest, TipWithoutBendsComesHomeInAStraightLine) {
    MoveTip({3, 0});
    StepPhysics();
    // Set by hand so that the last check can show that the return clears it.
    rope->checkAddPosline = true;
    rope->PullDragItem();
    EXPECT_TRUE(rope->isPullDragItem);
    float last = 3;
    int steps = 0;
    // The limit of 20 steps makes a pull that never ends fail the test instead of hanging it.
    while (rope->isPullDragItem && steps < 20) {
        StepPhysics();
        ++steps;
        float now = Vector2::Distance(rope->GetTransform()->Position(), {0, 0});
        // The distance goes 3, 2.35, 1.7, 1.05, 0.4 and then 0; the last step is shorter than
        // 0.65, so it is left out of this check.
        if (rope->isPullDragItem) EXPECT_NEAR(last - now, RopeWrapController::kPullStep, 1e-4f);
        last = now;
    }
    EXPECT_EQ(steps, 5);  // 3 units at 0.65 a step
    // The tip ends up as a child of the hand at local zero, so it moves with the hand from then
    // on.
    EXPECT_EQ(rope->GetTransform()->Parent(), hand->GetTransform());
    EXPECT_EQ(rope->GetTransform()->LocalPosition(), Vector3{});
    EXPECT_EQ(owner->returned, 1);
    EXPECT_FALSE(rope->isRopeAnchored);
    EXPECT_FALSE(rope->checkAddPosline);
}

// The angle is the change of direction from a-b to b-c: going on straight gives 0, a right-angle
// turn 90 and doubling back 180. A side of zero length has no direction and counts as 0. The
// points near 1000 test a straight line whose float coordinates are rounded.
TEST_F(RopeTest, BendAngleStaysDefinedAndZeroForDegenerateSides) {
    struct Case {
        Vector2 a, b, c;
        float degrees;
    } cases[] = {
        {{0, 0}, {1, 0}, {2, 0}, 0},         {{0, 0}, {1, 0}, {1, 1}, 90},
        {{0, 0}, {1, 0}, {0, 0}, 180},       {{0, 0}, {0, 0}, {3, 1}, 0},
        {{1, 1}, {4, 2}, {4, 2}, 0},         {{1000.1f, 3}, {1000.2f, 3}, {1000.3f, 3}, 0},
    };
    for (auto& c : cases) {
        float angle = RopeWrapController::BendAngle(c.a, c.b, c.c);
        EXPECT_FALSE(std::isnan(angle));
        EXPECT_NEAR(angle, c.degrees, 0.5f) << c.a.x << "," << c.b.x << "," << c.c.x;
    }
}

TEST_F(RopeTest, BendsAreCappedAndNeverRepeatTheCurrentPoint) {
    // Without push-out the bend sits exactly on the corner; touching it again must not fold the rope.
    line->SetWidth(0);
    rope->pushOutIncrement = 0;
    MoveTip({5, 2});
    // Repeated steps with the tip still behind the wall would add a point on the same corner again
    // if duplicates were let through.
    for (int i = 0; i < 10; ++i) StepPhysics();
    EXPECT_EQ(line->PositionCount(), 3);
    EXPECT_EQ(rope->pivotsAdded, 1);

    // Releasing and shooting again starts from a rope without bends, while the tip stays behind
    // the wall.
    rope->RopeIsReleased();
    rope->RopeIsJustShot();
    // The counter is set to its limit directly, so the next step meets the wall but may not add a
    // bend, and the line keeps 2 points.
    rope->pivotsAdded = RopeWrapController::kMaxBends;
    StepPhysics();
    EXPECT_EQ(line->PositionCount(), 2);
}

}  // namespace
