#pragma once
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Vector2.h"
#include "engine/input/InputEvent.h"

namespace engine {

// What a pointer event tells its handler. Positions are canvas units of the 1080 x 1920
// reference (bottom-left origin, as Input gives them); screenPosition is the same point in
// pixels of the drawn picture (Camera and Screen coordinates).
struct PointerEventData {
    PointerId pointerId = kMousePointer;
    Vector2 position;        // where the pointer is now
    Vector2 delta;           // movement since the last frame
    Vector2 pressPosition;   // where the current (or last) press began
    Vector2 screenPosition;  // `position` in picture pixels

    Ref<GameObject> pointerCurrentRaycast;  // the top-most UI object under the pointer
    Ref<GameObject> pointerEnter;           // the object the pointer last entered
    Ref<GameObject> pointerPress;           // the object that took the press (down or click handler)
    Ref<GameObject> rawPointerPress;        // the object hit by the press, handler or not
    Ref<GameObject> pointerDrag;            // the drag handler of the press

    bool eligibleForClick = false;  // down and up on the same handler makes a click while true
    bool dragging = false;
    bool useDragThreshold = true;   // a potential-drag handler may clear it to drag at once
    int clickCount = 0;
    float clickTime = 0;            // unscaled time of the last click

    // The pressed object (pointerPress).
    GameObject* PressedObject() const { return pointerPress.Get(); }
    // The pointer in the rectangle's local coordinates (origin at its pivot); false when the
    // rectangle is degenerate (zero scale) or not on a canvas.
    bool LocalPointIn(const RectTransform& rect, Vector2& local) const;
    bool PressLocalPointIn(const RectTransform& rect, Vector2& local) const;
};

}  // namespace engine
