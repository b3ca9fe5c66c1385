/*
 * Checks the world position, rotation and scale that a Transform keeps between reads against
 * values worked out afresh from the local ones. Walk recomputes a placement from the scene root
 * down, and ExpectKeptMatchesWalk compares it with what the transform reports. The tests move,
 * turn, scale, reparent, reorder and destroy objects in a small hierarchy, mostly after reading
 * the placements, since a change has to reach a placement already in use. UI rectangles are
 * checked against corner positions worked out by hand instead.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Mathf.h"
#include "support/EngineTest.h"

using namespace engine;

namespace {
// The world placement walked from the local values, as a reference for the kept one.
struct Walked {
    Vector3 position;
    float rotation = 0;
    Vector3 scale{1, 1, 1};
};

// Recurses up to the scene root, then applies one level at a time on the way back: the offset is
// scaled, turned and added to the position above. A null transform, the parent of a root, ends the
// recursion with no rotation and scale 1.
Walked Walk(const Transform* t) {
    if (!t) return {};
    Walked above = Walk(t->Parent());
    Vector3 p = t->LocalPosition(), s = above.scale;
    float r = above.rotation * Mathf::Deg2Rad;
    // z is left unscaled, which gives the same result here because the scales these tests set have
    // z = 1.
    Vector3 scaled{p.x * s.x, p.y * s.y, p.z};
    Walked out;
    // A turn about z: under a parent at 90 degrees the arm's offset (3, 0) becomes (0, 3).
    out.position = above.position + Vector3{scaled.x * std::cos(r) - scaled.y * std::sin(r),
                                            scaled.x * std::sin(r) + scaled.y * std::cos(r), scaled.z};
    // Angles are added without wrapping, so Rotation() has to report the plain sum too: 45 and
    // -120 give -75, not 285.
    out.rotation = above.rotation + t->LocalRotation();
    // Multiplying component by component describes the world scale fully only while no turned
    // child sits under a non-uniform scale.
    out.scale = Vector3::Scale(above.scale, t->LocalScale());
    return out;
}

void ExpectNear(Vector3 a, Vector3 b, const std::string& what) {
    EXPECT_NEAR(a.x, b.x, 1e-4f) << what;
    EXPECT_NEAR(a.y, b.y, 1e-4f) << what;
    EXPECT_NEAR(a.z, b.z, 1e-4f) << what;
}

// The three reads bring t up to date and clear its changed flag, so a test interested in
// WorldChanged has to look before calling this.
void ExpectKeptMatchesWalk(const Transform* t, const std::string& step) {
    Walked w = Walk(t);
    std::string what = step + ": " + t->Name();
    ExpectNear(t->Position(), w.position, what + " position");
    EXPECT_NEAR(t->Rotation(), w.rotation, 1e-4f) << what << " rotation";
    ExpectNear(t->LossyScale(), w.scale, what + " scale");
    EXPECT_FALSE(t->WorldChanged()) << what << " is clean once read";
}

class TransformTest : public EngineTest {
protected:
    // Root > Arm > Hand (uniform scales, as the reference walk assumes), and a separate Other.
    void SetUp() override {
        EngineTest::SetUp();
        root = GameObject::Create("Root")->GetTransform();
        arm = GameObject::Create("Arm", root)->GetTransform();
        hand = GameObject::Create("Hand", arm)->GetTransform();
        other = GameObject::Create("Other")->GetTransform();
        // These values put the root at (1, 2), the arm at (4, 2) and the hand at (4, 3). Other is
        // turned by 30 degrees, so moving something under it while keeping its place also has to
        // rewrite the local rotation.
        root->SetLocalPosition({1, 2, 0});
        arm->SetLocalPosition({3, 0, 0});
        hand->SetLocalPosition({0, 1, 0});
        other->SetLocalPosition({-4, 4, 0});
        other->SetLocalRotation(30);
    }
    // Position() is called for its effect alone: it brings the kept placement up to date, so the
    // next change has something to make stale.
    void ReadAll() {
        for (Transform* t : {root, arm, hand, other}) t->Position();
    }
    // These do not own anything: the handle Create returns is gone by the end of its statement,
    // and the engine keeps the objects alive.
    Transform* root = nullptr;
    Transform* arm = nullptr;
    Transform* hand = nullptr;
    Transform* other = nullptr;
};
}  // namespace

TEST_F(TransformTest, AChildFollowsItsParentMovingRotatingAndScaling) {
    ExpectNear(hand->Position(), {4, 3, 0}, "start");
    root->SetPosition({11, 2, 0});
    ExpectNear(hand->Position(), {14, 3, 0}, "root moved");
    root->SetRotation(90);
    // The hand lies (3, 1) from the root at (11, 2); a quarter turn makes that (-1, 3), hence (10,
    // 5).
    ExpectNear(hand->Position(), {10, 5, 0}, "root turned a quarter");
    EXPECT_FLOAT_EQ(hand->Rotation(), 90);
    root->SetLocalScale({2, 2, 1});
    // The offset doubles to (6, 2) before the turn and becomes (-2, 6) after it.
    ExpectNear(hand->Position(), {9, 8, 0}, "root scaled twice");
    EXPECT_FLOAT_EQ(hand->LossyScale().x, 2);
    hand->SetLocalPosition({1, 0, 0});
    // Now the arm's 3 and the hand's 1 lie on one line: 4 doubled is 8, turned to (0, 8) from (11,
    // 2).
    ExpectNear(hand->Position(), {11, 10, 0}, "hand moved itself");
    ExpectNear(arm->TransformPoint({1, 0, 0}), hand->Position(), "a point in the arm's space");
    ExpectNear(arm->InverseTransformPoint(hand->Position()), {1, 0, 0}, "and back");
}

TEST_F(TransformTest, ReparentingKeepsOrResetsTheWorldPlacementOfTheWholeSubtree) {
    Vector3 handBefore = hand->Position();
    // With true the arm's local values are rewritten to fit the new parent, so the hand below it
    // must not move either.
    arm->SetParent(other, true);
    ExpectNear(hand->Position(), handBefore, "kept under the new parent");
    // Moving the new parent shows that the arm is linked to it and not just left standing in the
    // right place.
    other->SetPosition({0, 0, 0});
    ExpectKeptMatchesWalk(hand, "new parent moved");

    // With false the local values stay and the world placement follows from the new parent, so the
    // arm may jump.
    arm->SetParent(root, false);
    ExpectNear(arm->Position(), root->TransformPoint(arm->LocalPosition()), "local values kept");
    ExpectKeptMatchesWalk(hand, "back under the root");
    arm->SetParent(nullptr, false);
    ExpectNear(arm->Position(), arm->LocalPosition(), "at the scene root");
    ExpectKeptMatchesWalk(hand, "under an arm at the scene root");
}

// Every change, after every placement has been read (so each kept one is in use), leaves each
// transform's kept placement equal to the one walked from the local values.
TEST_F(TransformTest, EveryChangeReachesEveryKeptPlacementBelowIt) {
    struct Step {
        std::string name;
        std::function<void()> change;
    };
    // The steps share one hierarchy and build on each other: moving other reaches the arm only
    // because the step before put the arm there. Reordering them changes what they test.
    const std::vector<Step> steps = {
        {"root local position", [&] { root->SetLocalPosition({-2, 5, 1}); }},
        {"root rotation", [&] { root->Rotate(45); }},
        {"root scale", [&] { root->SetLocalScale({0.5f, 0.5f, 1}); }},
        {"arm world position", [&] { arm->SetPosition({7, -1, 0}); }},
        {"arm euler angles", [&] { arm->SetLocalEulerAngles({0, 0, -120}); }},
        {"hand translate", [&] { hand->Translate({0.25f, 0.5f, 0}); }},
        {"hand world rotation", [&] { hand->SetRotation(10); }},
        {"arm keeps its place under other", [&] { arm->SetParent(other, true); }},
        {"other moves the arm along", [&] { other->SetPosition({3, 3, 0}); }},
        {"hand resets under the root", [&] { hand->SetParent(root, false); }},
        {"arm resets at the scene root", [&] { arm->SetParent(nullptr, false); }},
        {"hand keeps its place under the arm", [&] { hand->SetParent(arm, true); }},
        {"the same value again", [&] { arm->SetLocalPosition(arm->LocalPosition()); }},
    };
    for (const Step& step : steps) {
        // This matters most in the first round, as SetUp leaves its changes unread; in later
        // rounds the checks of the round before have already read all four.
        ReadAll();
        step.change();
        for (Transform* t : {root, arm, hand, other}) ExpectKeptMatchesWalk(t, step.name);
    }
}

TEST_F(TransformTest, TheChangedFlagReachesDescendantsAndStaysUntilRead) {
    ReadAll();
    root->SetLocalRotation(15);
    EXPECT_TRUE(root->WorldChanged());
    EXPECT_TRUE(hand->WorldChanged()) << "a grandchild sees its grandparent's change";
    EXPECT_FALSE(other->WorldChanged());
    // A read works upwards only. The arm needs the root's placement, so both become current, while
    // the hand below stays flagged until it is read itself.
    arm->Position();
    EXPECT_FALSE(arm->WorldChanged());
    EXPECT_FALSE(root->WorldChanged()) << "reading a child brings its ancestors up to date first";
    EXPECT_TRUE(hand->WorldChanged());
    ReadAll();
    hand->SetLocalScale(hand->LocalScale());
    EXPECT_FALSE(hand->WorldChanged()) << "writing the same value changes nothing";
}

TEST_F(TransformTest, ARectLayoutChangeMovesTheRectanglesBelowIt) {
    auto canvas = GameObject::CreateUI("Canvas");
    RectTransform* screen = canvas->GetRectTransform();
    screen->SetSizeDelta({1000, 2000});
    auto panel = GameObject::CreateUI("Panel", screen);
    panel->GetRectTransform()->Stretch();
    auto badge = GameObject::CreateUI("Badge", panel->GetTransform());
    RectTransform* b = badge->GetRectTransform();
    b->SetAnchors({1, 1}, {1, 1});
    b->SetAnchoredPosition({-10, -20});
    // The canvas is centred on the origin, so its top right corner is (500, 1000). The stretched
    // panel shares that corner, and the badge anchored to it is offset by (-10, -20).
    ExpectNear(b->Position(), {490, 980, 0}, "corner of the first size");
    screen->SetSizeDelta({600, 1000});
    // Half of 600 x 1000 puts the corner at (300, 500), with the same offset applied.
    ExpectNear(b->Position(), {290, 480, 0}, "the grandparent's new size");
    // Position() is where the pivot lies, and the anchored position places the pivot, so neither a
    // new pivot nor a new size moves it.
    b->SetPivot({0, 0});
    b->SetSizeDelta({40, 40});
    ExpectNear(b->Position(), {290, 480, 0}, "a pivot keeps the anchored point");
    // The panel's right edge comes in from 300 to 200, which takes the badge's x from 290 to 190.
    panel->GetRectTransform()->SetOffsetMax({-100, 0});
    ExpectNear(b->Position(), {190, 480, 0}, "the parent's new offsets");
    screen->SetLocalPosition({5, 5, 0});
    ExpectNear(b->Position(), {195, 485, 0}, "the canvas moved");
}

// The changed flag walks the children's links, which every change of a children list keeps in
// sibling order: after each change, a move of the parent reaches every child it still has.
TEST_F(TransformTest, AParentMoveReachesEveryChildAfterItsChildrenListChanged) {
    std::vector<Ref<GameObject>> kids;
    for (int i = 0; i < 4; ++i) {
        kids.push_back(GameObject::Create("Kid" + std::to_string(i), arm));
        kids.back()->GetTransform()->SetLocalPosition({float(i), 0, 0});
    }
    struct Step {
        std::string name;
        std::function<void()> change;
    };
    // The arm starts with five children, the hand and four kids, so sibling index 9 lies past the
    // end of the list.
    const std::vector<Step> steps = {
        {"last kid made first", [&] { kids[3]->GetTransform()->SetAsFirstSibling(); }},
        {"first kid made last", [&] { kids[0]->GetTransform()->SetSiblingIndex(9); }},
        {"a middle kid leaves", [&] { kids[1]->GetTransform()->SetParent(other, true); }},
        {"it comes back", [&] { kids[1]->GetTransform()->SetParent(arm, false); }},
        {"a kid is destroyed", [&] {
             // The destruction is carried out by the frame that follows; the null checks in the
             // loops below then pass over this kid.
             Object::Destroy(kids[2]);
             Frames(1);
         }},
        {"a new kid is made", [&] { kids.push_back(GameObject::Create("Late", arm)); }},
    };
    float x = 0;
    for (const Step& step : steps) {
        step.change();
        ReadAll();
        // ReadAll covers only the four fixture transforms, so the kids are read here to put their
        // placements in use as well.
        for (auto& kid : kids)
            if (kid) kid->GetTransform()->Position();
        // x grows every round because writing the same position again would change nothing and
        // flag nobody.
        root->SetLocalPosition({x += 1, 0, 0});
        for (auto& kid : kids)
            if (kid) ExpectKeptMatchesWalk(kid->GetTransform(), step.name);
        // Counts the living kids still under the arm, plus one for the hand: once the middle kid
        // has left, that is 3 + 1 = 4.
        EXPECT_EQ(arm->ChildCount(), int(std::count_if(kids.begin(), kids.end(), [&](auto& k) {
                      return k && k->GetTransform()->Parent() == arm;
                  })) + 1)
            << step.name << ": the hand and the kids";
    }
}
