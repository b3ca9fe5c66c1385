/*
 * Drives the on-screen joystick with fed pointer and key events and reads back its input vector,
 * knob offset and base position. Make builds a canvas with a base and knob and runs one frame so
 * the stick can set itself up; At feeds one pointer event and runs the frame that handles it. The
 * last two tests build their own canvas, for a stick without usable images and for the press and
 * click-area helpers.
 */
#include <gtest/gtest.h>

#include "GameTool/Screens/ButtonClickableArea.h"
#include "GameTool/Screens/PressHandler.h"
#include "GameTool/Screens/SingleJoystick.h"
#include "engine/input/InputFeed.h"
#include "engine/ui/UiBuilder.h"
#include "support/EngineTest.h"

using namespace engine;
using GameTool::SingleJoystick;

class JoystickTest : public EngineTest {
protected:
    UiNode canvas;
    Ref<SingleJoystick> stick;
    // A 200 x 200 base whose bottom-left corner is at (100, 100) of the canvas.
    void Make(bool canDrag, bool fixed = true) {
        canvas = ui::MakeCanvas("Canvas");
        auto base = ui::Panel(canvas, "Base", UiAnchors::BottomLeft(), {200, 200}, "Ring").At({100, 100});
        ui::Panel(base, "Knob", UiAnchors::Center(), {80, 80}, "Circle").RaycastTarget(false);
        // Added after the knob exists, because the stick finds its images itself; the two options
        // are set before the first frame runs.
        stick = base.Add<SingleJoystick>();
        stick->canDrag = canDrag;
        stick->joystickStaysInFixedPosition = fixed;
        Frames(1);
    }
    // Offset from the centre of the base, so (0, 0) means at rest.
    Vector2 Knob() { return stick->joystickKnobImage->GetGameObject()->GetRectTransform()->AnchoredPosition(); }
    static void At(void (*feed)(Vector2, PointerId), Vector2 p) {
        feed(p, kMousePointer);
        Frames(1);
    }
};

TEST_F(JoystickTest, TheBaseKeepsItsPlaceWithItsPivotAtTheBottomRight) {
    Make(true);
    auto* rt = stick->GetGameObject()->GetRectTransform();
    EXPECT_EQ(rt->Pivot(), Vector2(1, 0));
    // Moving the pivot from the bottom-left to the bottom-right corner shifts the position by the
    // base width, 100 + 200 = 300, and leaves the rectangle where it was.
    EXPECT_EQ(stick->bgImageStartPosition, Vector2(300, 100));
    EXPECT_NEAR(rt->Position().x, 300, 1e-3);
    EXPECT_NEAR(rt->Position().y, 100, 1e-3);
}

TEST_F(JoystickTest, PointerPositionsMapOntoTheBaseAndTheKnobStopsAtTheRim) {
    Make(true);
    struct Case {
        Vector2 pointer, input;
    };
    // The centre is at (200, 200) and the rim 100 away, so (150, 250) gives (-50 / 100, 50 / 100).
    // Longer vectors are cut to length 1.
    const Case cases[] = {
        {{200, 200}, {0, 0}},
        {{300, 200}, {1, 0}},
        {{100, 300}, {-0.7071f, 0.7071f}},  // top-left corner: (-1, 1) before the limit
        {{150, 250}, {-0.5f, 0.5f}},
    };
    for (auto& c : cases) {
        At(InputFeed::PointerDown, c.pointer);
        EXPECT_NEAR(stick->GetInput().x, c.input.x, 1e-3) << c.pointer.x << "," << c.pointer.y;
        EXPECT_NEAR(stick->GetInput().y, c.input.y, 1e-3) << c.pointer.x << "," << c.pointer.y;
        At(InputFeed::PointerUp, c.pointer);
        EXPECT_EQ(stick->GetInput(), Vector3(0, 0, 0));
        EXPECT_EQ(Knob(), Vector2(0, 0));
    }
    At(InputFeed::PointerDown, {200, 200});
    At(InputFeed::PointerMove, {600, 200});  // far beyond the rim
    // The raw input is 4 here, but the knob is placed from the limited value 1, a quarter of the
    // base width from the centre.
    EXPECT_NEAR(Knob().x, 50, 1e-3) << "200 / 4";
    EXPECT_NEAR(stick->unNormalizedInput.x, 4, 1e-3) << "2 * 300 / 200 + 1";
}

TEST_F(JoystickTest, APressAloneMovesNothingUnlessCanDragIsSet) {
    Make(false);
    At(InputFeed::PointerDown, {300, 200});
    EXPECT_EQ(stick->GetInput(), Vector3(0, 0, 0));
    At(InputFeed::PointerMove, {290, 200});
    At(InputFeed::PointerMove, {280, 200});
    // At x = 280 the input is (280 - 200) / 100 = 0.8.
    EXPECT_GT(stick->GetInput().x, 0.5f) << "a drag does";
}

TEST_F(JoystickTest, AFreeBaseFollowsTheFingerButStaysOnScreen) {
    Make(true, false);
    At(InputFeed::PointerDown, {200, 200});
    // One frame per step, from 180 down to -360, so the base is pulled along gradually and well
    // past the left edge.
    for (float x = 180; x >= -400; x -= 60) At(InputFeed::PointerMove, {x, 200});
    auto* rt = stick->GetGameObject()->GetRectTransform();
    // The position is the right edge, so x = 200 puts the left edge at 200 - 200 = 0.
    EXPECT_GE(rt->Position().x, 200 - 1e-3) << "its bottom-right corner stays at least a base width in";
    // Shows that the base did follow; a fixed one would still be at 300.
    EXPECT_LT(rt->Position().x, 300);
    for (float y = 200; y >= -600; y -= 80) At(InputFeed::PointerMove, {0, y});
    // The pivot is at the bottom, so y is the lower edge itself.
    EXPECT_GE(rt->Position().y, -1e-3);
}

TEST_F(JoystickTest, KeyboardAxesSteerWhileNoFingerDoes) {
    Make(true);
    InputFeed::KeyDown(KeyCode::RightArrow);
    Frames(2);
    EXPECT_NEAR(stick->GetInput().x, 1, 1e-4);
    // A full axis moves the knob as far as a finger at the rim does.
    EXPECT_NEAR(Knob().x, 50, 1e-3);
    InputFeed::KeyUp(KeyCode::RightArrow);
    Frames(2);
    EXPECT_EQ(stick->GetInput(), Vector3(0, 0, 0));
}

TEST_F(JoystickTest, MissingImagesOrAFlatBaseGiveNoInputAtAll) {
    canvas = ui::MakeCanvas("Canvas");
    auto bare = ui::Group(canvas, "Bare");
    LogCapture log;
    auto broken = bare.Add<SingleJoystick>();
    Frames(1);
    EXPECT_TRUE(log.Contains("There is no joystick image attached to this script."));
    EXPECT_TRUE(log.Contains("There is no joystick handle image attached to this script."));
    PointerEventData e;
    // Called directly, because an object without images gives a pointer nothing to hit. It must
    // return without touching the missing images.
    broken->OnDrag(e);
    EXPECT_EQ(broken->GetInput(), Vector3(0, 0, 0));

    // With a width of 0 the mapping 2 * x / width + 1 would divide by zero, and the pointer at the
    // base's own position makes it 0 / 0.
    auto flat = ui::Panel(canvas, "Flat", UiAnchors::BottomLeft(), {0, 0}, "Ring").At({500, 500});
    ui::Panel(flat, "Knob", UiAnchors::Center(), {10, 10}, "Circle");
    auto flatStick = flat.Add<SingleJoystick>();
    Frames(1);
    e.position = e.screenPosition = {500, 500};
    flatStick->OnDrag(e);
    Vector3 in = flatStick->GetInput();
    EXPECT_TRUE(std::isfinite(in.x) && std::isfinite(in.y));
    EXPECT_EQ(in, Vector3(0, 0, 0));
}

TEST_F(JoystickTest, PressHandlerFiresOnDownAndClickableAreaTakesTheWholeRectangle) {
    canvas = ui::MakeCanvas("Canvas");
    auto pad = ui::Panel(canvas, "Pad", UiAnchors::BottomLeft(), {200, 200}, "Circle").At({0, 0});
    // At this threshold the corner pressed below would not count as a hit; adding the clickable
    // area must set it back to 0.
    pad.Get<Image>()->SetAlphaHitTestMinimumThreshold(0.5f);
    pad.Add<GameTool::ButtonClickableArea>();
    EXPECT_FLOAT_EQ(pad.Get<Image>()->AlphaHitTestMinimumThreshold(), 0);
    int presses = 0;
    pad.Add<GameTool::PressHandler>()->OnPress.AddListener([&] { ++presses; });
    // The circle's centre is (100, 100) with radius 100, and this point lies about 134 away.
    At(InputFeed::PointerDown, {5, 5});  // a transparent corner of the circle
    EXPECT_EQ(presses, 1) << "on the way down, before any release";
}
