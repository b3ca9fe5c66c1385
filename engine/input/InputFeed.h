#pragma once
#include <string>

#include "engine/core/Rect.h"
#include "engine/core/Vector2.h"
#include "engine/input/InputEvent.h"
#include "engine/input/KeyCode.h"

namespace engine {

// Where input comes from: the window (SdlInput), tests and automation scripts. Every event waits
// for the next frame's latch (see InputState), so feeding between frames or inside one is the same.
// Main thread only.
// The script commands map one to one: `key NAME down|up|tap` -> KeyDown/KeyUp/KeyTap(ParseKeyCode),
// `axis X Y` -> SetAxisOverride, `pointer down|move|up X Y` -> PointerDown/PointerMove/PointerUp.
class InputFeed {
public:
    static void KeyDown(KeyCode key);
    static void KeyUp(KeyCode key);
    // Down in the next frame, up in the one after.
    static void KeyTap(KeyCode key);

    // The pointer at canvas units (1080 x 1920 reference, bottom-left origin), converted to the
    // screen through the current view.
    static void PointerDown(Vector2 canvas, PointerId id = kMousePointer);
    static void PointerMove(Vector2 canvas, PointerId id = kMousePointer);
    static void PointerUp(Vector2 canvas, PointerId id = kMousePointer);
    // The same at screen pixels (bottom-left origin), as the platform reports them.
    static void ScreenPointerDown(Vector2 screen, PointerId id = kMousePointer);
    static void ScreenPointerMove(Vector2 screen, PointerId id = kMousePointer);
    static void ScreenPointerUp(Vector2 screen, PointerId id = kMousePointer);

    // Characters typed (UTF-8, as the platform's text input reports them), read by text fields
    // through Input::GetTypedText in the next frame.
    static void TypeText(const std::string& utf8);

    // Focus gained or lost; forwarded to Application::SetFocused at the latch.
    static void Focus(bool focused);

    // Drives both axes in place of the keys (values clamped to -1..1; a value that is not a number
    // counts as 0 and is logged). Setting (0, 0) clears the override, giving the keys back.
    static void SetAxisOverride(float x, float y);
    static void ClearAxisOverride();

    // The screen size and the rect the canvas is drawn into, in the window's own coordinates (those
    // of its mouse events, not high-DPI drawable pixels); an invalid view is logged and ignored.
    static void SetView(Vector2 screenSize, Rect viewRect);
    // A screen of that size with the canvas letterboxed into its middle (CanvasView::Fit).
    static void FitScreen(Vector2 screenSize);
};

}  // namespace engine
