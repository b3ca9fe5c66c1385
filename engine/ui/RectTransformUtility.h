#pragma once
#include "engine/core/Vector2.h"
#include "engine/core/Vector3.h"

namespace engine {

class RectTransform;

// Conversions between the spaces of the UI. Screen points here are picture pixels (bottom-left
// origin; what Camera and PointerEventData::screenPosition use); reference points are canvas
// units of the 1080 x 1920 reference laid over the picture (what Input and
// PointerEventData::position use); world points of UI objects are units of their root canvas.
class RectTransformUtility {
public:
    // A screen point in the rectangle's local space (origin at its pivot). False when the
    // rectangle is on no canvas or is scaled to nothing.
    static bool ScreenPointToLocalPointInRectangle(const RectTransform& rect, Vector2 screen, Vector2& local);
    // A screen point in world units of the rectangle's canvas.
    static bool ScreenPointToWorldPointInRectangle(const RectTransform& rect, Vector2 screen, Vector3& world);
    static bool RectangleContainsScreenPoint(const RectTransform& rect, Vector2 screen);
    // The screen point of a world point of the rectangle's canvas.
    static Vector2 WorldToScreenPoint(const RectTransform& rect, Vector3 world);

    static Vector2 ReferenceToScreen(Vector2 reference);
    static Vector2 ScreenToReference(Vector2 screen);
};

}  // namespace engine
