/*
 * Turns calls from input sources into InputEvents on the InputState queue, where they wait for the
 * latch. Axis overrides and the view bypass the queue: they are stored at once, whatever events
 * are still pending.
 */
#include "engine/input/InputFeed.h"

#include <cmath>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/Mathf.h"
#include "engine/input/Input.h"
#include "engine/input/InputState.h"

namespace engine {
namespace {
using Kind = InputEvent::Kind;

void QueueKey(Kind kind, KeyCode key) { InputState::Get().Queue({.kind = kind, .key = key}); }
void QueuePointer(Kind kind, Vector2 screen, PointerId id) {
    InputState::Get().Queue({.kind = kind, .pointer = id, .position = screen});
}

// Checks for non-finite values before clamping, so an infinity also becomes 0 rather than 1 or -1.
float AxisValue(float v) {
    if (std::isfinite(v)) return Mathf::Clamp(v, -1.f, 1.f);
    Log::Warning("Axis override value is not a number; using 0");
    return 0;
}

// An empty view leaves the previous one in place, so conversions continue to have a usable rect.
void ApplyView(const std::optional<CanvasView>& view, Vector2 screenSize) {
    if (!view) {
        Log::Warning("Input view ignored: screen " + std::to_string(screenSize.x) + " x " +
                     std::to_string(screenSize.y) + " has no valid canvas rect");
        return;
    }
    InputState::Get().SetView(*view);
}
}  // namespace

void InputFeed::KeyDown(KeyCode key) { QueueKey(Kind::KeyDown, key); }
void InputFeed::KeyUp(KeyCode key) { QueueKey(Kind::KeyUp, key); }
// Both events are queued together; the latch separates them by holding back the release until the
// frame after the press.
void InputFeed::KeyTap(KeyCode key) {
    KeyDown(key);
    KeyUp(key);
}

// The conversion happens now, not at the latch: an event already queued keeps its screen position
// if the view changes before it is applied.
void InputFeed::PointerDown(Vector2 canvas, PointerId id) { ScreenPointerDown(Input::CanvasToScreen(canvas), id); }
void InputFeed::PointerMove(Vector2 canvas, PointerId id) { ScreenPointerMove(Input::CanvasToScreen(canvas), id); }
void InputFeed::PointerUp(Vector2 canvas, PointerId id) { ScreenPointerUp(Input::CanvasToScreen(canvas), id); }
void InputFeed::ScreenPointerDown(Vector2 screen, PointerId id) { QueuePointer(Kind::PointerDown, screen, id); }
void InputFeed::ScreenPointerMove(Vector2 screen, PointerId id) { QueuePointer(Kind::PointerMove, screen, id); }
void InputFeed::ScreenPointerUp(Vector2 screen, PointerId id) { QueuePointer(Kind::PointerUp, screen, id); }

void InputFeed::TypeText(const std::string& utf8) {
    if (!utf8.empty()) InputState::Get().Queue({.kind = Kind::Text, .text = utf8});
}

void InputFeed::Focus(bool focused) { InputState::Get().Queue({.kind = Kind::Focus, .focused = focused}); }

void InputFeed::SetAxisOverride(float x, float y) {
    Vector2 axes{AxisValue(x), AxisValue(y)};
    // The test runs on the cleaned values, so (NaN, 0) clears the override just as (0, 0) does. An
    // override with one zero, such as (1, 0), stays and holds the other axis at 0.
    InputState::Get().SetAxisOverride(axes == Vector2{} ? std::nullopt : std::optional(axes));
}
void InputFeed::ClearAxisOverride() { InputState::Get().SetAxisOverride(std::nullopt); }

void InputFeed::SetView(Vector2 screenSize, Rect viewRect) { ApplyView(CanvasView::Make(screenSize, viewRect), screenSize); }
void InputFeed::FitScreen(Vector2 screenSize) { ApplyView(CanvasView::Fit(screenSize), screenSize); }

}  // namespace engine
