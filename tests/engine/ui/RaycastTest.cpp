/*
 * Casts at fixed points and checks the name of the object hit as siblings, groups, canvases and
 * masks change. Each test builds one scene and alters it step by step, so every check depends on
 * the state left by those before it. The order of hits is the reverse of drawing: what is drawn
 * last is asked first.
 */
#include <gtest/gtest.h>

#include "UiTest.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectMask2D.h"

using namespace engine;

namespace {
std::string HitAt(Vector2 p) {
    GameObject* go = EventSystem::RaycastAt(p);
    return go ? go->Name() : "none";
}
}  // namespace

TEST_F(UiTest, HitTestTakesTheTopMostRaycastTarget) {
    UiNode a = Box(canvas, "A", {540, 960}, {400, 400});
    UiNode b = Box(canvas, "B", {540, 960}, {200, 200});
    // A spans 340 to 740 across and B 440 to 640, so x = 700 is on A alone.
    const Vector2 centre{540, 960}, aOnly{700, 960}, outside{100, 100};
    EXPECT_EQ(HitAt(centre), "B") << "the later sibling is on top";
    EXPECT_EQ(HitAt(aOnly), "A");
    EXPECT_EQ(HitAt(outside), "none");

    b.RaycastTarget(false);
    EXPECT_EQ(HitAt(centre), "A") << "not a raycast target";
    b.RaycastTarget(true);
    auto group = b.Add<CanvasGroup>();
    group->SetBlocksRaycasts(false);
    EXPECT_EQ(HitAt(centre), "A") << "its group lets touches through";
    // The group stays disabled from here on, so the checks below see just the graphic and the
    // object.
    group->SetEnabled(false);
    EXPECT_EQ(HitAt(centre), "B") << "a disabled group does nothing";
    b.Get<Image>()->SetEnabled(false);
    EXPECT_EQ(HitAt(centre), "A") << "a disabled graphic";
    b.Get<Image>()->SetEnabled(true);
    b.Active(false);
    EXPECT_EQ(HitAt(centre), "A") << "an inactive object";
    b.Active(true);
    b.Get<Image>()->SetColor(Color::Clear());
    EXPECT_EQ(HitAt(centre), "B") << "a transparent graphic still blocks";

    // A child above its parent, and a group on the parent covering both.
    Box(a, "AChild", {50, 200}, {100, 100});  // A's bottom-left corner is at (340, 760)
    EXPECT_EQ(HitAt({390, 960}), "AChild") << "a child is above its parent";
    a.Add<CanvasGroup>()->SetBlocksRaycasts(false);
    EXPECT_EQ(HitAt({390, 960}), "none") << "the group covers A's whole subtree";
    EXPECT_EQ(HitAt(aOnly), "none");
}

TEST_F(UiTest, CanvasesHitInReverseSortingOrderAndMasksClip) {
    UiNode back = ui::MakeCanvas("Back", -5);
    UiNode front = ui::MakeCanvas("Front", 5);
    Box(back, "BackBox", {540, 960}, {1080, 1920});
    Box(canvas, "Middle", {540, 960}, {300, 300});
    UiNode window = Box(front, "Window", {200, 200}, {200, 200});
    window.Add<RectMask2D>();
    window.RaycastTarget(false);
    // Its centre is (200, 200) and it reaches 1200 on both axes, so it covers (540, 960) too; only
    // the mask keeps it from being hit there.
    Box(window, "Inside", {100, 100}, {2000, 2000});  // far larger than its mask

    EXPECT_EQ(HitAt({200, 200}), "Inside");
    EXPECT_EQ(HitAt({540, 960}), "Middle") << "outside the mask the masked child takes nothing";
    EXPECT_EQ(HitAt({900, 1500}), "BackBox");
    // -10 is below Back's -5, so the whole front canvas goes under BackBox.
    front.Get<Canvas>()->SetSortingOrder(-10);
    EXPECT_EQ(HitAt({200, 200}), "BackBox") << "now beneath the full-screen canvas";
    window.Get<RectMask2D>()->SetEnabled(false);
    // The canvas must return to the top as well, or Middle and BackBox would still cover the
    // point.
    front.Get<Canvas>()->SetSortingOrder(10);
    EXPECT_EQ(HitAt({540, 960}), "Inside") << "no mask, no clip";
}
