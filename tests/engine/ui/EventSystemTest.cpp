/*
 * Drives a pointer over boxes and checks which handlers hear which events, and in what order. The
 * probes append a line for each event to one shared log, and the tests compare that log after
 * taps, moves and releases. Most comparisons drop the hover lines, which come along with pointer
 * movement; the last test is the one that looks at them.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "UiTest.h"
#include "engine/ui/EventSystem.h"

using namespace engine;

namespace {
using Lines = std::vector<std::string>;

// Without enter and exit.
Lines Presses(Lines log) {
    std::erase_if(log, [](const std::string& s) { return s.ends_with(":Enter") || s.ends_with(":Exit"); });
    return log;
}

// Handles drags but no presses, so it can sit above an item that does and take the gesture from
// it. The log belongs to the fixture and must outlive the probe.
class DragProbe : public Behaviour, public IBeginDragHandler, public IDragHandler, public IEndDragHandler {
public:
    explicit DragProbe(Lines* log) : log_(log) {}
    void OnBeginDrag(PointerEventData&) override { log_->push_back("List:BeginDrag"); }
    void OnDrag(PointerEventData&) override { log_->push_back("List:Drag"); }
    void OnEndDrag(PointerEventData&) override { log_->push_back("List:EndDrag"); }

private:
    Lines* log_;
};

// The counterpart without drag handlers: a drag that starts on it has to find its handler further
// up, if there is one.
class PressProbe : public Behaviour, public IPointerDownHandler, public IPointerUpHandler, public IPointerClickHandler {
public:
    explicit PressProbe(Lines* log) : log_(log) {}
    void OnPointerDown(PointerEventData&) override { log_->push_back("Item:Down"); }
    void OnPointerUp(PointerEventData&) override { log_->push_back("Item:Up"); }
    void OnPointerClick(PointerEventData&) override { log_->push_back("Item:Click"); }

private:
    Lines* log_;
};

class EventSystemTest : public UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        a = Box(canvas, "A", {300, 960}, {200, 200});
        b = Box(canvas, "B", {780, 960}, {200, 200});
        a.Add<EventProbe>(&log);
        b.Add<EventProbe>(&log);
    }
    Lines log;
    UiNode a, b;
};
}  // namespace

TEST_F(EventSystemTest, ClickNeedsDownAndUpOnTheSameElement) {
    Tap({300, 960});
    EXPECT_EQ(Presses(log), (Lines{"A:Down", "A:Up", "A:Click"}));

    log.clear();
    Down({300, 960});
    // Going from A to B is far past the drag threshold, and A's probe handles drags, so the
    // release also brings a begin, a drag and an end.
    Up({780, 960});
    EXPECT_EQ(Presses(log), (Lines{"A:Down", "A:BeginDrag", "A:Drag", "A:Up", "A:EndDrag"}))
        << "the pressed element hears the release, nobody clicks";

    // Without a drag handler a moved press stays a press: released elsewhere, still no click.
    log.clear();
    Box(canvas, "Item", {540, 1200}, {200, 100}).Add<PressProbe>(&log);
    Down({540, 1200});
    Up({540, 1500});
    EXPECT_EQ(Presses(log), (Lines{"Item:Down", "Item:Up"}));

    log.clear();
    Tap({540, 1500});
    EXPECT_TRUE(Presses(log).empty());

    // A click handler up the hierarchy takes the click of a plain child image.
    log.clear();
    UiNode row = Box(canvas, "Row", {540, 300}, {600, 200});
    row.Add<ClickProbe>(&log);
    Box(row, "Icon", {100, 100}, {80, 80});
    // The row's bottom-left corner (240, 200) plus the icon's (100, 100) is (340, 300), the icon's
    // centre.
    Tap({540 - 300 + 100, 300 - 100 + 100});
    EXPECT_EQ(log, (Lines{"Row:Click"}));
}

TEST_F(EventSystemTest, DragBeginsPastTheThresholdAndEndsOnRelease) {
    Down({300, 960});
    Move({305, 960});
    EXPECT_EQ(Presses(log), (Lines{"A:Down"})) << "5 units is within the threshold";
    // The move that crosses the threshold sends both the begin and the first drag. The release is
    // still on A, which handled press and drag alike, so the click survives.
    Move({330, 960});
    Move({340, 970});
    Up({340, 970});
    EXPECT_EQ(Presses(log), (Lines{"A:Down", "A:BeginDrag", "A:Drag", "A:Drag", "A:Up", "A:Click", "A:EndDrag"}));
    // The delta is the step since the last move, (330, 960) to (340, 970), not the way from the
    // press.
    EXPECT_EQ(a.Get<EventProbe>()->lastDelta, (Vector2{10, 10}));

    // A drag taken over by a handler above ends the press: the item is released and not clicked.
    log.clear();
    UiNode list = Box(canvas, "List", {540, 400}, {800, 400});
    list.Add<DragProbe>(&log);
    UiNode item = Box(list, "Item", {400, 200}, {300, 100});
    item.Add<PressProbe>(&log);
    Down({540, 400});
    // The item hears its release as soon as the list takes the drag, before the list's first drag
    // event and well before the pointer is let go.
    Move({540, 460});
    Up({540, 460});
    EXPECT_EQ(Presses(log), (Lines{"Item:Down", "List:BeginDrag", "Item:Up", "List:Drag", "List:EndDrag"}));
}

TEST_F(EventSystemTest, SendPointerUpReachesTheObjectAtOnce) {
    Down({300, 960});
    // No frame runs before the check, so the event must arrive within the call.
    EventSystem::SendPointerUp(a.GetGameObject());
    EXPECT_EQ(Presses(log), (Lines{"A:Down", "A:Up"}));
    // B was never pressed and still hears it; a null object is accepted and logs nothing.
    EventSystem::SendPointerUp(b.GetGameObject());
    EventSystem::SendPointerUp(nullptr);
    EXPECT_EQ(Presses(log), (Lines{"A:Down", "A:Up", "B:Up"}));
}

TEST_F(EventSystemTest, EnterAndExitFollowTheHoveringPointer) {
    Move({300, 960});
    // Moving within A adds no second enter. On the way to B, A's exit comes before B's enter.
    Move({310, 960});
    Move({780, 960});
    Move({540, 1700});
    EXPECT_EQ(log, (Lines{"A:Enter", "A:Exit", "B:Enter", "B:Exit"}));
    EXPECT_FALSE(EventSystem::IsPointerOverUI());
    Move({780, 960});
    EXPECT_TRUE(EventSystem::IsPointerOverUI());
}
