#pragma once
#include <string>
#include <string_view>

#include "engine/core/Vector2.h"
#include "engine/input/CanvasView.h"
#include "engine/input/InputEvent.h"
#include "engine/input/KeyCode.h"

namespace engine {

// What the game reads of the player's input this frame. The state is latched once at the start of
// each frame (FramePhase::Input) and stays the same until the next one, so "down" and "up" are true
// for exactly one frame wherever they are read. Events come in through InputFeed.
class Input {
public:
    // Order of the latch among Input-phase systems: systems that read input (the UI's event
    // system) use a larger order; systems that inject events for the same frame use a smaller one.
    static constexpr int kLatchOrder = -100;

    // Keys: pressed this frame, held, released this frame.
    static bool GetKeyDown(KeyCode key);
    static bool GetKey(KeyCode key);
    static bool GetKeyUp(KeyCode key);
    // By name ("Escape", "LeftArrow", "W", "Alpha1"); an unknown name reads false and is logged once.
    static bool GetKeyDown(std::string_view name);
    static bool GetKey(std::string_view name);
    static bool GetKeyUp(std::string_view name);
    // The characters typed this frame (UTF-8; empty when none). Backspace and Return are keys.
    static const std::string& GetTypedText();
    // The back key (Escape on the desktop, the phone's back key) went down this frame.
    static bool GetBackKeyDown();

    // "Horizontal" (right and D positive, left and A negative) and "Vertical" (up and W positive,
    // down and S negative). Raw is -1, 0 or 1 from the keys (opposite keys cancel), or the
    // automation override; GetAxis eases toward it as InputAxis describes. Unknown names read 0.
    static float GetAxis(std::string_view name);
    static float GetAxisRaw(std::string_view name);

    // The one active pointer: the left mouse button, or the first finger down.
    static bool GetPointerDown();  // pressed this frame
    static bool GetPointer();      // held
    static bool GetPointerUp();    // released this frame
    static PointerId GetPointerId();  // the finger (or kMousePointer) holding or last holding it
    // Screen pixels (bottom-left origin, y up) and canvas units (1080 x 1920 reference).
    static Vector2 GetPointerPosition();
    static Vector2 GetPointerCanvasPosition();
    // Where the current (or last) press began.
    static Vector2 GetPointerPressPosition();
    static Vector2 GetPointerPressCanvasPosition();
    // Movement this frame; in the frame of a press, movement since the press point.
    static Vector2 GetPointerDelta();
    static Vector2 GetPointerCanvasDelta();

    // The screen and where the canvas sits on it (set through InputFeed::SetView or FitScreen).
    static const CanvasView& View();
    static Vector2 ScreenToCanvas(Vector2 screen) { return View().ScreenToCanvas(screen); }
    static Vector2 CanvasToScreen(Vector2 canvas) { return View().CanvasToScreen(canvas); }
};

}  // namespace engine
