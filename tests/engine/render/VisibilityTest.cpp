/*
 * Moves, disables and destroys scene objects between frames and checks the visible and invisible
 * callbacks that follow. Visibility is settled while a frame runs, so each step changes the scene,
 * runs Frames and then reads what a probe on the same object has collected. The probe's list is
 * not cleared, so every expected list is the full history so far. The last test runs no frames and
 * checks the boxes that Bounds returns for each kind of renderer.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/render/LineRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextMesh.h"
#include "support/RenderTest.h"

using namespace engine;

namespace {
class VisibilityProbe : public Behaviour {
public:
    std::vector<std::string> calls;
    void OnBecameVisible() override { calls.push_back("visible"); }
    void OnBecameInvisible() override { calls.push_back("invisible"); }
};

class VisibilityTest : public RenderTest {
protected:
    void SetUp() override {
        RenderTest::SetUp();
        // The half-width follows from the half-height of 5 and a picture of 9 by 16: 5 * 9 / 16 =
        // 2.8125.
        MakeCamera();  // sees x in [-2.8125, 2.8125], y in [-5, 5]
    }
    // A one-unit square sprite at a point, with a probe behaviour.
    static Ref<VisibilityProbe> MakeSprite(Vector3 at, Ref<SpriteRenderer>* renderer = nullptr) {
        // The sprite and the probe sit on the same object, which is how the probe hears of the
        // sprite's changes. Callers that need the renderer pass a pointer to receive it.
        auto go = GameObject::Create("Box");
        go->GetTransform()->SetPosition(at);
        auto sprite = go->AddComponent<SpriteRenderer>();
        sprite->SetSprite("Square");
        if (renderer) *renderer = sprite;
        return go->AddComponent<VisibilityProbe>();
    }
    using Calls = std::vector<std::string>;
};
}  // namespace

TEST_F(VisibilityTest, CallbacksFireOnTransitionsOnly) {
    Ref<SpriteRenderer> sprite;
    auto probe = MakeSprite({0, 0, 0}, &sprite);
    EXPECT_FALSE(sprite->IsVisible());  // nothing tested before the first frame
    Frames(3);
    EXPECT_EQ(probe->calls, Calls{"visible"});
    EXPECT_TRUE(sprite->IsVisible());

    auto* t = sprite->GetTransform();
    t->SetPosition({3.2f, 0, 0});  // the half-unit edge still overlaps the view
    Frames(2);
    EXPECT_EQ(probe->calls, Calls{"visible"});
    // The left edge is now at 3.4 - 0.5 = 2.9, just past 2.8125. At 3.2 it was 2.7 and still
    // inside.
    t->SetPosition({3.4f, 0, 0});
    Frames(3);
    EXPECT_EQ(probe->calls, (Calls{"visible", "invisible"}));
    EXPECT_FALSE(sprite->IsVisible());

    // The top edge is at -5.4 + 0.5 = -4.9, a tenth of a unit above the lower border, so the
    // sprite counts as seen again.
    t->SetPosition({0, -5.4f, 0});
    Frames(1);
    sprite->SetEnabled(false);  // a disabled renderer is not seen
    Frames(2);
    sprite->SetEnabled(true);
    Frames(1);
    EXPECT_EQ(probe->calls, (Calls{"visible", "invisible", "visible", "invisible", "visible"}));
}

TEST_F(VisibilityTest, StartingOffScreenGivesNoCallbackAndDeactivationHidesTheObject) {
    auto off = MakeSprite({10, 0, 0});
    Ref<SpriteRenderer> sprite;
    auto on = MakeSprite({0, 0, 0}, &sprite);
    Frames(2);
    // An object that was never seen gets no "invisible" call, since nothing changed for it.
    EXPECT_TRUE(off->calls.empty());
    sprite->GetGameObject()->SetActive(false);
    Frames(1);
    // The call still reaches the probe although its object has just been made inactive.
    EXPECT_EQ(on->calls, (Calls{"visible", "invisible"}));
}

TEST_F(VisibilityTest, WithoutACameraNothingIsVisible) {
    Ref<SpriteRenderer> sprite;
    auto probe = MakeSprite({0, 0, 0}, &sprite);
    // One frame with the camera comes first, so that there is a visible state to lose.
    Frames(1);
    Object::Destroy(Camera::Main()->GetGameObject());
    Frames(2);
    EXPECT_EQ(probe->calls, (Calls{"visible", "invisible"}));
}

TEST_F(VisibilityTest, BoundsFollowTheKindOfRenderer) {
    auto go = GameObject::Create("Things");
    go->GetTransform()->SetPosition({1, 2, 0});
    go->GetTransform()->SetLocalScale({2, 2, 1});
    auto sprite = go->AddComponent<SpriteRenderer>();
    EXPECT_EQ(sprite->Bounds().Size(), Vector2(0, 0));  // no sprite: nothing drawn
    sprite->SetSprite("Square");
    // The square is one unit wide, doubled by the scale and centred on (1, 2): x runs from 0 to 2
    // and y from 1 to 3.
    EXPECT_EQ(sprite->Bounds(), Rect(0, 1, 2, 2));
    sprite->SetDrawMode(SpriteRenderer::DrawMode::Sliced);
    sprite->SetSize({3, 1});
    // In sliced mode the set size replaces the sprite's own, and the scale still applies: 3 * 2 =
    // 6 wide and 1 * 2 = 2 high around (1, 2).
    EXPECT_EQ(sprite->Bounds(), Rect(-2, 1, 6, 2));

    auto line = GameObject::Create("Line")->AddComponent<LineRenderer>();
    line->SetPositions({{0, 0, 0}, {4, -2, 0}});
    line->SetWidth(0.2f);
    Rect b = line->Bounds();
    // Half the line's width, 0.1, is added on every side of the points' box, so 4 by 2 becomes 4.2
    // by 2.2.
    EXPECT_NEAR(b.x, -0.1f, 1e-5f);
    EXPECT_NEAR(b.width, 4.2f, 1e-5f);
    EXPECT_NEAR(b.height, 2.2f, 1e-5f);

    auto text = GameObject::Create("Label")->AddComponent<TextMesh>();
    text->SetText("Night");
    text->SetAnchor(TextAnchor::LowerLeft);
    Rect t = text->Bounds();
    EXPECT_FLOAT_EQ(t.x, 0);
    EXPECT_FLOAT_EQ(t.y, 0);
    EXPECT_GT(t.width, 1.0f);  // five letters at half a unit each em
    EXPECT_LT(t.width, 2.5f);
}
