/*
 * Checks page snapping in a scroll view built from scratch: pages under the view's content, a snap
 * component on the view and a button for going back. Build leaves the view ready after one frame,
 * and Drag then plays the pointer's part by moving the content itself between the drag calls. The
 * tests compare the chosen page and the content's resting place with the positions the component
 * worked out.
 */
#include <gtest/gtest.h>

#include "Presentation/Effects/ScrollSnapRect2.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/UiBuilder.h"
#include "support/EngineTest.h"

using namespace engine;
using namespace GameTool;

namespace {
class ScrollSnapRect2Test : public EngineTest {
protected:
    Ref<ScrollSnapRect2> Build(bool horizontal, bool vertical, int pages = 3) {
        auto canvas = ui::MakeCanvas("Canvas");
        auto view = ui::MakeScrollView(canvas, "Pages", horizontal, vertical);
        // Unrestricted movement keeps the scroll view from pulling the content back at its ends,
        // so only the snapping decides where it rests.
        view.Get<ScrollRect>()->SetMovementType(ScrollRect::MovementType::Unrestricted);
        auto content = view.Find("Viewport/Content");
        for (int i = 0; i < pages; ++i) ui::Group(content, "Page" + std::to_string(i));
        prev = GameObject::CreateUI("Prev", canvas);
        auto snap = view.Add<ScrollSnapRect2>();
        snap->prevButton = prev;
        contentRect = Ref<RectTransform>(content.GetRectTransform());
        Frames(1);
        return snap;
    }
    // A drag that moves the content by `dx` over `seconds`.
    void Drag(const Ref<ScrollSnapRect2>& snap, float dx, float seconds) {
        PointerEventData data;
        snap->OnBeginDrag(data);
        snap->OnDrag(data);
        // At 60 frames a second 0.2 s gives 12 frames, so -120 moves 10 units a frame; over 0.5 s
        // it is 30 frames of 4.
        int frames = int(seconds * 60 + 0.5f);
        for (int i = 0; i < frames; ++i) {
            contentRect->SetAnchoredPosition(contentRect->AnchoredPosition() + Vector2{dx / frames, 0});
            Frames(1);
            snap->OnDrag(data);
        }
        snap->OnEndDrag(data);
    }
    Ref<GameObject> prev;
    Ref<RectTransform> contentRect;
};
}  // namespace

TEST_F(ScrollSnapRect2Test, AQuickFlickMovesOnePageAndASlowDragSettlesOnTheNearest) {
    struct Case {
        float dx, seconds;
        int page;
    };
    // Pages are 1080 apart, so after -700 page 1 is 380 away and page 0 is 700.
    const Case cases[] = {
        {-120, 0.2f, 1},  // a flick to the left: the next page
        {-120, 0.5f, 0},  // the same distance, slowly: back to the nearest
        {-60, 0.1f, 0},   // too short for a flick
        {-700, 0.2f, 1},  // longer than half a page: the nearest is the next one
        {120, 0.2f, 0},   // a flick to the right on the first page stays on it
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.dx);
        auto snap = Build(true, false);
        Drag(snap, c.dx, c.seconds);
        // The page is already chosen when the drag ends; the frames after it only bring the
        // content there.
        EXPECT_EQ(snap->CurrentPageIndex(), c.page);
        Frames(90);
        EXPECT_FALSE(snap->IsSnapping());
        EXPECT_EQ(contentRect->AnchoredPosition(), snap->PagePositions()[c.page]);
        Application::Reset();
        Application::SetHeadless(true);
    }
}

TEST_F(ScrollSnapRect2Test, PagesSitOnePageWidthApartAndLerpIsClamped) {
    auto snap = Build(true, false);
    ASSERT_EQ(snap->PagePositions().size(), 3u);
    EXPECT_EQ(snap->PagePositions()[0].x - snap->PagePositions()[1].x, 1080);
    snap->LerpToPage(2);
    EXPECT_TRUE(prev->ActiveSelf());
    snap->LerpToPage(-1);
    EXPECT_EQ(snap->CurrentPageIndex(), 0);
    EXPECT_FALSE(prev->ActiveSelf());
}

TEST_F(ScrollSnapRect2Test, BothDirectionsWarnAndRunHorizontally) {
    // Capturing starts before Build because the warning is logged inside it.
    LogCapture log;
    auto snap = Build(true, true);
    EXPECT_TRUE(log.Contains("Confusing setting of horizontal/vertical direction. Default set to horizontal."));
    EXPECT_NE(snap->PagePositions()[0].x, snap->PagePositions()[1].x);
}
