/*
 * Checks that a speech bubble attached to a figure is shifted to stay inside the camera view, and
 * returns to its place over the head when there is room. The figure is moved around and the
 * bubble's world box is compared with the view after one frame. The pure clamping function is
 * tested separately on plain numbers.
 */
#include <gtest/gtest.h>

#include "Presentation/World/OnScreenBubble.h"
#include "engine/core/GameObject.h"
#include "support/RenderTest.h"

using namespace engine;
using GameTool::OnScreenBubble;

// A figure with a bubble over its head, under a camera showing 10 x 5.625 units (540 x 960).
class OnScreenBubbleTest : public RenderTest {
protected:
    Ref<Camera> camera;
    Ref<GameObject> figure;
    Ref<OnScreenBubble> bubble;
    void SetUp() override {
        RenderTest::SetUp();
        camera = MakeCamera();
        figure = GameObject::Create("Figure");
        figure->GetTransform()->SetLocalScale({0.5f, 0.5f, 1});
        auto go = GameObject::Create("Bubble", figure->GetTransform());
        // At the figure's scale of 0.5 this offset puts the bubble 0.3 to the right of the figure
        // and 1.5 above it.
        go->GetTransform()->SetLocalPosition({0.6f, 3, 0});
        bubble = go->AddComponent<OnScreenBubble>();
        bubble->size = {2, 1};
        // The box is 1 high and centred 0.5 above the bubble's origin, so its lower edge sits on
        // the origin.
        bubble->centre = {0, 0.5f};
    }
};

TEST_F(OnScreenBubbleTest, NearAnyEdgeTheBubbleSlidesInsideTheViewAndOtherwiseStaysOverTheHead) {
    const Rect view = camera->WorldRect();
    const float margin = bubble->margin;
    struct Case {
        Vector2 figure;
        bool moved;
    };
    const Case cases[] = {
        {{0, 0}, false},      {{-2.8f, 0}, true}, {{2.8f, 0}, true},   {{0, 4.9f}, true},
        {{-2.8f, 4.9f}, true}, {{2.7f, -4.9f}, true}, {{0, -1}, false},
    };
    // At x = -2.8 the box would span -3.0 to -2.0, past the view's left edge at about -2.81, so it
    // has to slide right.
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.figure.x) + ", " + std::to_string(c.figure.y));
        figure->GetTransform()->SetPosition({c.figure.x, c.figure.y, 0});
        Frames(1);
        Rect box = bubble->WorldBox();
        EXPECT_NEAR(box.width, 1, 1e-4f) << "the owner's scale applies";
        EXPECT_GE(box.x, view.x + margin - 1e-4f);
        EXPECT_GE(box.y, view.y + margin - 1e-4f);
        EXPECT_LE(box.x + box.width, view.x + view.width - margin + 1e-4f);
        EXPECT_LE(box.y + box.height, view.y + view.height - margin + 1e-4f);
        Vector3 home = figure->GetTransform()->TransformPoint({0.6f, 3, 0});
        Vector3 at = bubble->GetTransform()->Position();
        EXPECT_EQ((at - home).Magnitude() > 1e-3f, c.moved);
    }
    // A figure out of view takes its bubble with it.
    figure->GetTransform()->SetPosition({3.2f, 0, 0});
    Frames(1);
    Vector3 home = figure->GetTransform()->TransformPoint({0.6f, 3, 0});
    EXPECT_NEAR((bubble->GetTransform()->Position() - home).Magnitude(), 0, 1e-4f);
}

TEST(OnScreenBubbleClamp, ABoxWiderThanTheViewIsCentredAcrossIt) {
    Rect view{0, 0, 4, 10};
    // Across, the box is 6 wide in a view of 4, so it goes to the middle at 2. Upwards, the limit
    // is 10 - 0.25 margin - 0.5 half height = 9.25.
    Vector2 at = OnScreenBubble::Clamp({-3, 9.9f}, {3, 0.5f}, view, 0.25f);
    EXPECT_FLOAT_EQ(at.x, 2);
    EXPECT_FLOAT_EQ(at.y, 9.25f);
}
