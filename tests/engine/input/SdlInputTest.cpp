/*
 * Checks that SDL events passed to SdlInput give the same frames as the matching InputFeed calls.
 * SDL events are filled in by hand, Take records what the queries answer after a frame, and
 * RunFrames gathers one record per step, so two runs can be compared. Other tests cover events
 * that must be skipped, touch, key translation and typed text. SDL measures y down from the top of
 * the window while screen and canvas positions count up from the bottom, so y is flipped on the
 * way in.
 */
#include <gtest/gtest.h>

#include <SDL.h>

#include <functional>
#include <vector>

#include "engine/input/Input.h"
#include "engine/input/InputFeed.h"
#include "engine/input/SdlInput.h"
#include "support/EngineTest.h"

using namespace engine;

namespace {
class SdlInputTest : public EngineTest {};

// Every event struct starts with the shared type field.
SDL_Event Blank(Uint32 type) {
    SDL_Event e{};
    e.type = type;
    return e;
}

// SDL sets repeat on the further key-down events it sends while a key is held.
SDL_Event Key(Uint32 type, SDL_Keycode sym, bool repeat = false) {
    SDL_Event e = Blank(type);
    e.key.keysym.sym = sym;
    e.key.repeat = repeat;
    return e;
}
SDL_Event Button(Uint32 type, int x, int y, Uint8 button = SDL_BUTTON_LEFT, Uint32 which = 0) {
    SDL_Event e = Blank(type);
    e.button.button = button;
    e.button.which = which;
    e.button.x = x;
    e.button.y = y;
    return e;
}
SDL_Event Motion(int x, int y, Uint32 which = 0) {
    SDL_Event e = Blank(SDL_MOUSEMOTION);
    e.motion.which = which;
    e.motion.x = x;
    e.motion.y = y;
    return e;
}
// Finger positions are fractions of the window from 0 to 1, not pixels as for the mouse.
SDL_Event Finger(Uint32 type, SDL_FingerID finger, float x, float y, SDL_TouchID touch = 1) {
    SDL_Event e = Blank(type);
    e.tfinger.touchId = touch;
    e.tfinger.fingerId = finger;
    e.tfinger.x = x;
    e.tfinger.y = y;
    return e;
}
// The two data fields carry the new width and height for a size change; the focus events here
// leave them at 0.
SDL_Event Window(Uint8 event, int w = 0, int h = 0) {
    SDL_Event e = Blank(SDL_WINDOWEVENT);
    e.window.event = event;
    e.window.data1 = w;
    e.window.data2 = h;
    return e;
}

// Everything a frame's queries can tell.
struct Snapshot {
    // Three flags per key in the order down, held, up, beginning with key value 1, so flag f of
    // key k is at (k - 1) * 3 + f.
    std::vector<bool> keys;
    bool pointerDown, pointer, pointerUp;
    PointerId pointerId;
    Vector2 position, canvasPosition, canvasDelta;
    float horizontal, vertical, rawHorizontal, rawVertical;
    bool focused;
    // Floats are compared exactly, so two runs match only if they arrive at the very same numbers.
    bool operator==(const Snapshot&) const = default;
};
Snapshot Take() {
    Snapshot s{};
    for (int k = 1; k < int(KeyCode::Count); ++k) {
        KeyCode key = KeyCode(k);
        s.keys.insert(s.keys.end(), {Input::GetKeyDown(key), Input::GetKey(key), Input::GetKeyUp(key)});
    }
    s.pointerDown = Input::GetPointerDown();
    s.pointer = Input::GetPointer();
    s.pointerUp = Input::GetPointerUp();
    s.pointerId = Input::GetPointerId();
    s.position = Input::GetPointerPosition();
    s.canvasPosition = Input::GetPointerCanvasPosition();
    s.canvasDelta = Input::GetPointerCanvasDelta();
    s.horizontal = Input::GetAxis("Horizontal");
    s.vertical = Input::GetAxis("Vertical");
    s.rawHorizontal = Input::GetAxisRaw("Horizontal");
    s.rawVertical = Input::GetAxisRaw("Vertical");
    s.focused = Application::IsFocused();
    return s;
}

// Runs each step's feeding, then a frame, and records what the frame saw.
std::vector<Snapshot> RunFrames(const std::vector<std::function<void()>>& steps) {
    // Both runs have to start from the same state. This also drops the view, so a step that needs
    // one sets it itself.
    Application::Reset();
    std::vector<Snapshot> frames;
    for (auto& step : steps) {
        step();
        Application::Step(1);
        frames.push_back(Take());
    }
    return frames;
}

void FeedAll(std::initializer_list<SDL_Event> events) {
    for (auto& e : events) SdlInput::Feed(e);
}
}  // namespace

TEST_F(SdlInputTest, WindowEventsAndInjectionGiveTheSameFrames) {
    // A 540 x 960 window: window pixel (270, 480) is the canvas centre (540, 960).
    auto fromWindow = RunFrames({
        [] { FeedAll({Window(SDL_WINDOWEVENT_SIZE_CHANGED, 540, 960), Key(SDL_KEYDOWN, SDLK_d), Motion(100, 900)}); },
        [] { FeedAll({Button(SDL_MOUSEBUTTONDOWN, 270, 480), Key(SDL_KEYDOWN, SDLK_w)}); },
        [] { FeedAll({Motion(300, 400), Key(SDL_KEYDOWN, SDLK_d, true), Key(SDL_KEYUP, SDLK_d)}); },
        [] { FeedAll({Key(SDL_KEYDOWN, SDLK_LEFT), Window(SDL_WINDOWEVENT_FOCUS_LOST)}); },
        [] { FeedAll({Button(SDL_MOUSEBUTTONUP, 310, 390), Key(SDL_KEYDOWN, SDLK_ESCAPE), Key(SDL_KEYUP, SDLK_ESCAPE)}); },
        [] { FeedAll({Window(SDL_WINDOWEVENT_FOCUS_GAINED), Key(SDL_KEYUP, SDLK_w)}); },
        [] {},
    });
    // Step by step the same input as above, and the two lists have to stay aligned because they
    // are compared frame by frame.
    auto injected = RunFrames({
        [] {
            InputFeed::FitScreen({540, 960});
            InputFeed::KeyDown(KeyCode::D);
            // Window pixel (100, 900) is 60 above the bottom edge, and two canvas units per pixel
            // make it (200, 120).
            InputFeed::PointerMove({200, 120});
        },
        [] {
            InputFeed::PointerDown({540, 960});
            InputFeed::KeyDown(KeyCode::W);
        },
        [] {
            InputFeed::PointerMove({600, 1120});
            // The repeated press of D in the window run has no counterpart here, as a repeat must
            // leave no trace.
            InputFeed::KeyUp(KeyCode::D);
        },
        [] {
            InputFeed::KeyDown(KeyCode::LeftArrow);
            InputFeed::Focus(false);
        },
        [] {
            // Given in screen pixels, so only y is flipped: 960 - 390 = 570.
            InputFeed::ScreenPointerUp({310, 570});
            InputFeed::KeyTap(KeyCode::Escape);
        },
        [] {
            InputFeed::Focus(true);
            InputFeed::KeyUp(KeyCode::W);
        },
        [] {},
    });
    // Stops the test on a mismatch, as the loop below indexes both lists by the size of the first.
    ASSERT_EQ(fromWindow.size(), injected.size());
    for (size_t i = 0; i < fromWindow.size(); ++i) EXPECT_TRUE(fromWindow[i] == injected[i]) << "frame " << i + 1;
    // Two runs that both saw nothing would also be equal, so a few frames are checked for what
    // they should contain.
    EXPECT_TRUE(fromWindow[1].pointerDown);
    // From the canvas centre (540, 960) to (600, 1120).
    EXPECT_EQ(fromWindow[2].canvasDelta, Vector2(60, 160));
    EXPECT_FALSE(fromWindow[3].focused);
    EXPECT_TRUE(fromWindow[4].pointerUp);
    // Offset 2 is the up flag. The tap was fed for frame 5, which shows the press, so the release
    // appears in frame 6.
    EXPECT_TRUE(fromWindow[5].keys[(int(KeyCode::Escape) - 1) * 3 + 2]) << "Escape's release waits a frame";
}

TEST_F(SdlInputTest, CopiesRepeatsAndOtherButtonsAreSkipped) {
    InputFeed::FitScreen({540, 960});
    FeedAll({
        Button(SDL_MOUSEBUTTONDOWN, 10, 10, SDL_BUTTON_RIGHT),
        Button(SDL_MOUSEBUTTONDOWN, 10, 10, SDL_BUTTON_LEFT, SDL_TOUCH_MOUSEID),  // mouse copy of a touch
        Finger(SDL_FINGERDOWN, 0, 0.5f, 0.5f, SDL_MOUSE_TOUCHID),                 // touch copy of the mouse
        Key(SDL_KEYDOWN, SDLK_F1),
    });
    Application::Step(1);
    EXPECT_FALSE(Input::GetPointer());
    // Taken before RunFrames is called, because its reset would wipe the state being examined.
    Snapshot afterSkipped = Take();
    EXPECT_TRUE(afterSkipped == RunFrames({[] { InputFeed::FitScreen({540, 960}); }}).back()) << "as if nothing came";
}

TEST_F(SdlInputTest, FingersDriveThePointerOneAtATime) {
    FeedAll({
        Window(SDL_WINDOWEVENT_SIZE_CHANGED, 1000, 1000),  // letterboxed: canvas 562.5 wide from x 218.75
        Finger(SDL_FINGERDOWN, 7, 0.5f, 0.25f),
        Finger(SDL_FINGERDOWN, 8, 0.9f, 0.9f),
    });
    Application::Step(1);
    EXPECT_TRUE(Input::GetPointerDown());
    EXPECT_EQ(Input::GetPointerId(), 7);
    // y is flipped as a fraction: (1 - 0.25) * 1000 = 750.
    EXPECT_EQ(Input::GetPointerPosition(), Vector2(500, 750));
    // One pixel is 1.92 canvas units: (500 - 218.75) * 1.92 = 540 and 750 * 1.92 = 1440.
    EXPECT_EQ(Input::GetPointerCanvasPosition(), Vector2(540, 1440));

    // Finger 8 was never followed, so its release does not end the press; the motion of finger 7
    // still arrives in the same frame.
    FeedAll({Finger(SDL_FINGERUP, 8, 0.9f, 0.9f), Finger(SDL_FINGERMOTION, 7, 0.5f, 0.5f)});
    Application::Step(1);
    EXPECT_TRUE(Input::GetPointer());
    EXPECT_EQ(Input::GetPointerCanvasPosition(), Vector2(540, 960));
    FeedAll({Finger(SDL_FINGERUP, 7, 0.5f, 0.5f)});
    Application::Step(1);
    EXPECT_TRUE(Input::GetPointerUp());
}

TEST(SdlInputKeys, TranslateKeysTheGameReads) {
    struct Case {
        SDL_Keycode sdl;
        KeyCode key;
    };
    // Several SDL keys may share one key: the Android back key acts as Escape and the keypad's
    // Enter as Return. Keys without a counterpart give None.
    const Case cases[] = {
        {SDLK_a, KeyCode::A},           {SDLK_z, KeyCode::Z},          {SDLK_0, KeyCode::Alpha0},
        {SDLK_9, KeyCode::Alpha9},      {SDLK_ESCAPE, KeyCode::Escape}, {SDLK_AC_BACK, KeyCode::Escape},
        {SDLK_RETURN, KeyCode::Return}, {SDLK_KP_ENTER, KeyCode::Return}, {SDLK_SPACE, KeyCode::Space},
        {SDLK_LEFT, KeyCode::LeftArrow}, {SDLK_RIGHT, KeyCode::RightArrow}, {SDLK_UP, KeyCode::UpArrow},
        {SDLK_DOWN, KeyCode::DownArrow}, {SDLK_F1, KeyCode::None},     {SDLK_LSHIFT, KeyCode::None},
    };
    for (const Case& c : cases) EXPECT_EQ(SdlInput::TranslateKey(c.sdl), c.key) << SDL_GetKeyName(c.sdl);
}

TEST_F(SdlInputTest, TypedTextLastsOneFrameInOrder) {
    SDL_Event text = Blank(SDL_TEXTINPUT);
    // The text sits in a fixed array inside the event; SDL_strlcpy stays within its size and ends
    // it with a null.
    SDL_strlcpy(text.text.text, "é", sizeof text.text.text);
    SdlInput::Feed(text);
    // Injected text joins the text from the window in the order it was fed, so the frame reads
    // "éx".
    InputFeed::TypeText("x");
    EXPECT_EQ(Input::GetTypedText(), "");
    Application::Step(1);
    EXPECT_EQ(Input::GetTypedText(), "éx");
    // A frame with no new text clears the old, so text has to be read in the frame it arrives.
    Application::Step(1);
    EXPECT_EQ(Input::GetTypedText(), "");
}
