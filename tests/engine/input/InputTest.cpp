/*
 * Checks how fed input becomes the per-frame state that game code reads. InputFeed queues keys,
 * pointer events and focus changes, a frame takes them in, and the Input queries then answer for
 * that frame. The tests pin down the rules in between: events wait for a frame, a key's press and
 * release are seen in separate frames, one pointer is followed at a time, and axes are clamped and
 * smoothed. The view that maps screen pixels to canvas units is tested on its own and through the
 * pointer.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/input/InputFeed.h"
#include "engine/time/Time.h"
#include "support/EngineTest.h"

using namespace engine;

namespace {
class InputTest : public EngineTest {};

// What the three queries say about one key or the pointer in the current frame. Down and held are
// both true in the frame of a press, while in the frame of a release only up is.
struct Phases {
    bool down, held, up;
    bool operator==(const Phases&) const = default;
};
// GoogleTest picks this up to print readable values when a comparison fails.
std::ostream& operator<<(std::ostream& os, const Phases& p) {
    return os << "{down " << p.down << ", held " << p.held << ", up " << p.up << "}";
}
Phases Key(KeyCode k) { return {Input::GetKeyDown(k), Input::GetKey(k), Input::GetKeyUp(k)}; }
Phases Pointer() { return {Input::GetPointerDown(), Input::GetPointer(), Input::GetPointerUp()}; }

constexpr Phases kIdle{false, false, false}, kPressed{true, true, false}, kHeld{false, true, false},
    kReleased{false, false, true};

// Reads the back key from game code: once in Update and once in LateUpdate of every frame.
class BackKeyProbe : public Behaviour {
public:
    std::vector<std::string> seen;

protected:
    void Update() override { Record("update"); }
    void LateUpdate() override { Record("late"); }

private:
    // An entry holds the frame number and the callback, such as "12 late", so a press seen in a
    // wrong frame or seen twice shows in the list.
    void Record(const char* where) {
        if (Input::GetBackKeyDown()) seen.push_back(std::to_string(Time::FrameCount()) + " " + where);
    }
};
}  // namespace

TEST_F(InputTest, KeyGoesDownHeldAndUpInSuccessiveFrames) {
    InputFeed::KeyDown(KeyCode::Space);
    EXPECT_EQ(Key(KeyCode::Space), kIdle) << "events wait for the next frame";
    std::vector<Phases> frames;
    // The query comes after the frame, so each entry shows the state that frame left behind.
    auto step = [&] { Frames(1); frames.push_back(Key(KeyCode::Space)); };
    step();
    step();
    InputFeed::KeyDown(KeyCode::Space);  // a second press of a held key is nothing new
    step();
    InputFeed::KeyUp(KeyCode::Space);
    step();
    // Releasing a key that is already up must not report a second release, so the last frame is
    // idle.
    InputFeed::KeyUp(KeyCode::Space);
    step();
    EXPECT_EQ(frames, (std::vector<Phases>{kPressed, kHeld, kHeld, kReleased, kIdle}));
}

TEST_F(InputTest, QuickPressesAreSplitAcrossFramesInOrder) {
    InputFeed::KeyTap(KeyCode::A);
    InputFeed::KeyDown(KeyCode::B);  // queued behind A's release
    // The frame stops at A's release, because A went down in this same frame. B's press is queued
    // behind it and waits too, which keeps the order of events.
    Frames(1);
    EXPECT_EQ(Key(KeyCode::A), kPressed);
    EXPECT_EQ(Key(KeyCode::B), kIdle);
    // A's release and B's press concern different keys, so one frame can take both.
    Frames(1);
    EXPECT_EQ(Key(KeyCode::A), kReleased);
    EXPECT_EQ(Key(KeyCode::B), kPressed);

    // Up then down again between two frames: the key is seen released, then pressed anew.
    InputFeed::KeyUp(KeyCode::B);
    InputFeed::KeyDown(KeyCode::B);
    Frames(1);
    EXPECT_EQ(Key(KeyCode::B), kReleased);
    Frames(1);
    EXPECT_EQ(Key(KeyCode::B), kPressed);
}

TEST_F(InputTest, BackKeyIsSeenByGameCodeInExactlyOneFrame) {
    auto probe = GameObject::Create("Probe")->AddComponent<BackKeyProbe>();
    Frames(1);
    // The tap is fed between frames and taken in by the next one, hence + 1.
    long frame = Time::FrameCount() + 1;
    InputFeed::KeyTap(KeyCode::Escape);
    // Runs past the release as well, so a press reported again in a later frame would add entries.
    Frames(3);
    EXPECT_EQ(probe->seen, (std::vector<std::string>{std::to_string(frame) + " update", std::to_string(frame) + " late"}));
}

TEST_F(InputTest, KeysByNameAndUnknownNamesLoggedOnce) {
    InputFeed::KeyDown(*ParseKeyCode("LeftArrow"));
    InputFeed::KeyDown(*ParseKeyCode("Alpha1"));
    Frames(1);
    EXPECT_TRUE(Input::GetKeyDown("LeftArrow"));
    EXPECT_TRUE(Input::GetKey("Alpha1"));
    EXPECT_FALSE(Input::GetKeyUp("Alpha1"));
    // Created before the lookups it has to count. Two different queries use the same unknown name,
    // yet one message is expected.
    LogCapture log;
    EXPECT_FALSE(Input::GetKey("Lefty"));
    EXPECT_FALSE(Input::GetKeyDown("Lefty"));
    EXPECT_FALSE(Input::GetKey("None"));
    EXPECT_EQ(log.CountContaining("Unknown key name \"Lefty\""), 1);
    EXPECT_FALSE(ParseKeyCode("escape").has_value()) << "names are exact";
}

TEST(KeyCodeNames, EveryKeyHasANameThatParsesBack) {
    // Count comes after the last key and so equals the number of named entries, None included; a
    // key missing from the enum's entries fails here.
    ASSERT_EQ(EnumCount<KeyCode>(), size_t(KeyCode::Count));
    for (auto& [key, name] : EnumEntries<KeyCode>()) {
        if (key == KeyCode::None) continue;
        EXPECT_EQ(ParseKeyCode(name), key) << name;
    }
}

TEST_F(InputTest, PointerPressDragAndReleaseWithDeltas) {
    InputFeed::PointerDown({100, 200});
    Frames(1);
    EXPECT_EQ(Pointer(), kPressed);
    EXPECT_EQ(Input::GetPointerCanvasPosition(), Vector2(100, 200));
    // The jump from wherever the pointer was before to the pressed point is not reported as
    // movement.
    EXPECT_EQ(Input::GetPointerCanvasDelta(), Vector2(0, 0)) << "a press starts its own movement";

    InputFeed::PointerMove({130, 260});
    InputFeed::PointerMove({150, 300});
    Frames(1);
    EXPECT_EQ(Pointer(), kHeld);
    // Both moves fall into one frame and add up: from (100, 200) to (150, 300).
    EXPECT_EQ(Input::GetPointerCanvasDelta(), Vector2(50, 100));
    Frames(1);
    // No event arrived in this frame, so the movement goes back to zero although the pointer is
    // still held.
    EXPECT_EQ(Input::GetPointerCanvasDelta(), Vector2(0, 0));

    InputFeed::PointerUp({160, 310});
    Frames(1);
    EXPECT_EQ(Pointer(), kReleased);
    EXPECT_EQ(Input::GetPointerCanvasPosition(), Vector2(160, 310));
    // The press position stays where the press began, through the drag and even in the frame of
    // the release.
    EXPECT_EQ(Input::GetPointerPressCanvasPosition(), Vector2(100, 200));

    // A click fed at once: down in one frame, up in the next.
    InputFeed::PointerDown({500, 500});
    InputFeed::PointerUp({500, 500});
    Frames(1);
    EXPECT_EQ(Pointer(), kPressed);
    Frames(1);
    EXPECT_EQ(Pointer(), kReleased);
    Frames(1);
    EXPECT_EQ(Pointer(), kIdle);
}

TEST_F(InputTest, SecondTouchIsIgnoredWhileOneIsActive) {
    InputFeed::PointerDown({100, 100}, 1);
    InputFeed::PointerDown({500, 500}, 2);
    InputFeed::PointerMove({600, 600}, 2);
    InputFeed::PointerMove({110, 120}, kMousePointer);  // the mouse hovering meanwhile
    InputFeed::PointerMove({110, 130}, 1);
    // A move may share the frame of its own press: the pointer is reported as just pressed,
    // already at (110, 130).
    Frames(1);
    EXPECT_EQ(Pointer(), kPressed);
    EXPECT_EQ(Input::GetPointerId(), 1);
    EXPECT_EQ(Input::GetPointerCanvasPosition(), Vector2(110, 130));

    InputFeed::PointerUp({600, 600}, 2);
    Frames(1);
    EXPECT_EQ(Pointer(), kHeld) << "the second finger's release is not the pointer's";

    InputFeed::PointerUp({110, 130}, 1);
    Frames(1);
    EXPECT_EQ(Pointer(), kReleased);

    // A finger that went down while another was active never becomes the pointer.
    InputFeed::PointerDown({100, 100}, 3);
    InputFeed::PointerDown({200, 200}, 4);
    InputFeed::PointerUp({100, 100}, 3);
    // Two frames are needed because finger 3's press and release cannot share one. Finger 4 is
    // still down afterwards but is not followed.
    Frames(2);
    InputFeed::PointerMove({900, 900}, 4);
    InputFeed::PointerUp({900, 900}, 4);
    Frames(1);
    EXPECT_EQ(Pointer(), kIdle);
    // The position stays where finger 3 left it, so finger 4's events had no effect at all.
    EXPECT_EQ(Input::GetPointerCanvasPosition(), Vector2(100, 100));
}

TEST_F(InputTest, RawAxesFromArrowsAndWasd) {
    using K = KeyCode;
    struct Case {
        std::vector<KeyCode> keys;
        float horizontal, vertical;
    };
    // Keys for the same direction count once (right arrow and D give 1, not 2) and opposite ones
    // cancel, even when one is an arrow and the other a letter.
    const Case cases[] = {
        {{K::RightArrow}, 1, 0}, {{K::D}, 1, 0},         {{K::LeftArrow}, -1, 0},          {{K::A}, -1, 0},
        {{K::UpArrow}, 0, 1},    {{K::W}, 0, 1},         {{K::DownArrow}, 0, -1},          {{K::S}, 0, -1},
        {{K::W, K::D}, 1, 1},    {{K::RightArrow, K::D}, 1, 0}, {{K::LeftArrow, K::RightArrow}, 0, 0},
        {{K::A, K::RightArrow, K::UpArrow, K::S}, 0, 0}, {{K::Space, K::Q}, 0, 0},
    };
    for (const Case& c : cases) {
        // Starts each case without held keys or smoothing left from the one before.
        engine::Application::Reset();
        for (KeyCode k : c.keys) InputFeed::KeyDown(k);
        Frames(1);
        // Names the case by its first key and the number of others: A with three more keys reads
        // "A +3".
        std::string label = EnumName(c.keys.front()) + " +" + std::to_string(c.keys.size() - 1);
        EXPECT_EQ(Input::GetAxisRaw("Horizontal"), c.horizontal) << label;
        EXPECT_EQ(Input::GetAxisRaw("Vertical"), c.vertical) << label;
        for (KeyCode k : c.keys) InputFeed::KeyUp(k);
        Frames(1);
        EXPECT_EQ(Input::GetAxisRaw("Horizontal"), 0) << label;
        EXPECT_EQ(Input::GetAxisRaw("Vertical"), 0) << label;
    }
}

TEST_F(InputTest, SmoothedAxisRisesFallsAndSnapsOnReversal) {
    InputFeed::KeyDown(KeyCode::RightArrow);
    Frames(1);
    EXPECT_NEAR(Input::GetAxis("Horizontal"), 0.05f, 1e-5f) << "3 units/s over a 1/60 s frame";
    Frames(19);  // 1/3 s held
    // Twenty frames at 0.05 each reach 1; the tolerance allows for rounding in the sum.
    EXPECT_NEAR(Input::GetAxis("Horizontal"), 1.f, 1e-4f);
    Frames(1);
    EXPECT_EQ(Input::GetAxis("Horizontal"), 1.f) << "never past the raw value";

    InputFeed::KeyUp(KeyCode::RightArrow);
    Frames(10);
    EXPECT_NEAR(Input::GetAxis("Horizontal"), 0.5f, 1e-4f) << "gravity 3 units/s";
    // Ten frames cover the remaining 0.5, and one more absorbs rounding and shows that the value
    // stops at exactly 0.
    Frames(11);
    EXPECT_EQ(Input::GetAxis("Horizontal"), 0.f);

    InputFeed::KeyDown(KeyCode::D);
    Frames(20);
    InputFeed::KeyUp(KeyCode::D);
    InputFeed::KeyDown(KeyCode::A);
    // Release and opposite press arrive in the same frame. Easing down from 1 would give 0.95;
    // snapping to 0 first gives 0 - 0.05.
    Frames(1);
    EXPECT_NEAR(Input::GetAxis("Horizontal"), -0.05f, 1e-5f) << "reversing snaps to 0 first";

    // Smoothing runs on real time: a paused game still eases.
    Time::SetTimeScale(0);
    Frames(1);
    EXPECT_NEAR(Input::GetAxis("Horizontal"), -0.1f, 1e-5f);
    EXPECT_EQ(Input::GetAxis("Vertical"), 0.f);

    LogCapture log;
    // An unknown axis reads as 0, and the smoothed and raw queries share the one message for its
    // name.
    EXPECT_EQ(Input::GetAxis("Sideways"), 0.f);
    EXPECT_EQ(Input::GetAxisRaw("Sideways"), 0.f);
    EXPECT_EQ(log.CountContaining("Unknown input axis name \"Sideways\""), 1);
}

TEST_F(InputTest, AxisOverrideReplacesTheKeysUntilCleared) {
    // The arrow stays down for the whole test, so a raw -1 below means the keys are in charge
    // again.
    InputFeed::KeyDown(KeyCode::LeftArrow);
    InputFeed::SetAxisOverride(0.5f, -2.f);
    Frames(1);
    EXPECT_EQ(Input::GetAxisRaw("Horizontal"), 0.5f);
    EXPECT_EQ(Input::GetAxisRaw("Vertical"), -1.f) << "clamped to the axis range";
    EXPECT_NEAR(Input::GetAxis("Horizontal"), 0.05f, 1e-5f) << "smoothed like keys";

    InputFeed::SetAxisOverride(0, 0);
    Frames(1);
    EXPECT_EQ(Input::GetAxisRaw("Horizontal"), -1.f) << "(0, 0) gives the keys back";

    LogCapture log;
    // Only the bad value is replaced by 0. The override is then (0, 1) and still in force, so the
    // held arrow does not come through: horizontal reads 0, not -1.
    InputFeed::SetAxisOverride(std::numeric_limits<float>::quiet_NaN(), 1);
    Frames(1);
    EXPECT_EQ(Input::GetAxisRaw("Horizontal"), 0.f);
    EXPECT_EQ(Input::GetAxisRaw("Vertical"), 1.f);
    EXPECT_TRUE(log.Contains("Axis override value is not a number"));

    InputFeed::ClearAxisOverride();
    Frames(1);
    EXPECT_EQ(Input::GetAxisRaw("Horizontal"), -1.f);
    EXPECT_EQ(Input::GetAxisRaw("Vertical"), 0.f);
}

TEST(CanvasViewTest, FitLetterboxesTheCanvasIntoAnyScreen) {
    struct Case {
        Vector2 screen;
        Rect view;
    };
    // The scale is the smaller of width / 1080 and height / 1920. For 1000 x 1000 that is 1000 /
    // 1920, so the view is 562.5 wide with (1000 - 562.5) / 2 = 218.75 on either side. For 1080 x
    // 2400 the scale is 1, leaving 240 above and below.
    const Case cases[] = {
        {{540, 960}, {0, 0, 540, 960}},
        {{1000, 1000}, {218.75f, 0, 562.5f, 1000}},  // bars left and right
        {{1080, 2400}, {0, 240, 1080, 1920}},        // bars above and below
    };
    for (const Case& c : cases) {
        auto view = CanvasView::Fit(c.screen);
        ASSERT_TRUE(view.has_value());
        EXPECT_EQ(view->ViewRect(), c.view) << c.screen.x << " x " << c.screen.y;
        EXPECT_EQ(view->ScreenToCanvas(c.view.Min()), Vector2(0, 0));
        EXPECT_EQ(view->ScreenToCanvas(c.view.Max()), Vector2(1080, 1920));
        EXPECT_EQ(view->CanvasToScreen({540, 960}), c.view.Center());
    }
    auto square = *CanvasView::Fit({1000, 1000});
    // Points in the bars are not clamped: 218.75 pixels left of the view at 1.92 units per pixel
    // give -420.
    EXPECT_EQ(square.ScreenToCanvas({0, 500}), Vector2(-420, 960)) << "the bars lie outside the canvas";

    // A screen or view without a positive, finite size has no usable scale, so no view is made.
    EXPECT_FALSE(CanvasView::Fit({0, 960}).has_value());
    EXPECT_FALSE(CanvasView::Make({540, 960}, {0, 0, 540, 0}).has_value());
    EXPECT_FALSE(CanvasView::Make({std::numeric_limits<float>::infinity(), 960}, {0, 0, 540, 960}).has_value());
}

TEST_F(InputTest, PointerReportsScreenPixelsAndCanvasUnitsThroughTheView) {
    EXPECT_EQ(Input::View().ScreenSize(), Vector2(1080, 1920)) << "headless: one canvas unit per pixel";
    InputFeed::FitScreen({1000, 1000});
    // PointerDown takes canvas units, and the canvas centre lands on the screen centre (500, 500).
    InputFeed::PointerDown({540, 960});
    Frames(1);
    EXPECT_EQ(Input::GetPointerPosition(), Vector2(500, 500));
    // The screen variant takes pixels: 218.75 + 562.5 = 781.25 is the view's right edge, so this
    // is the canvas corner. The two deltas describe the same move in their own units.
    InputFeed::ScreenPointerMove({781.25f, 1000});
    Frames(1);
    EXPECT_EQ(Input::GetPointerCanvasPosition(), Vector2(1080, 1920));
    EXPECT_EQ(Input::GetPointerDelta(), Vector2(281.25f, 500));
    EXPECT_EQ(Input::GetPointerCanvasDelta(), Vector2(540, 960));

    InputFeed::SetView({800, 600}, {100, 0, 337.5f, 600});
    EXPECT_EQ(Input::View().ViewRect(), Rect(100, 0, 337.5f, 600));
    LogCapture log;
    // Both calls are refused with a message, and the view set before stays in force.
    InputFeed::SetView({800, 600}, {0, 0, -5, 600});
    InputFeed::FitScreen({0, 0});
    EXPECT_EQ(log.CountContaining("Input view ignored"), 2);
    EXPECT_EQ(Input::View().ViewRect(), Rect(100, 0, 337.5f, 600));
}

TEST_F(InputTest, FocusChangesReachTheApplicationAtTheNextFrame) {
    // Focus is queued like a key press, so the application still counts as focused until a frame
    // has run.
    InputFeed::Focus(false);
    EXPECT_TRUE(Application::IsFocused());
    Frames(1);
    EXPECT_FALSE(Application::IsFocused());
    InputFeed::Focus(true);
    Frames(1);
    EXPECT_TRUE(Application::IsFocused());
}

TEST_F(InputTest, ResetDropsHeldAndQueuedInputAndTheView) {
    InputFeed::KeyDown(KeyCode::W);
    InputFeed::PointerDown({10, 10});
    InputFeed::SetAxisOverride(1, 1);
    InputFeed::FitScreen({540, 960});
    Frames(1);
    // W has been taken in and is held, while A is still queued, so the reset has to clear both the
    // state and the queue.
    InputFeed::KeyDown(KeyCode::A);
    Application::Reset();
    Frames(1);
    EXPECT_EQ(Key(KeyCode::W), kIdle);
    EXPECT_EQ(Key(KeyCode::A), kIdle);
    EXPECT_EQ(Pointer(), kIdle);
    EXPECT_EQ(Input::GetAxisRaw("Vertical"), 0.f);
    // The override had already raised the smoothed value, so this shows that the easing is reset
    // along with the raw input.
    EXPECT_EQ(Input::GetAxis("Horizontal"), 0.f);
    EXPECT_EQ(Input::View().ScreenSize(), Vector2(1080, 1920));
}
