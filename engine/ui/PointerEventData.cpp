/*
 * Converts the pointer's current and press positions into a rectangle's local coordinates.
 */
#include "engine/ui/PointerEventData.h"

#include "engine/ui/RectTransformUtility.h"

namespace engine {

bool PointerEventData::LocalPointIn(const RectTransform& rect, Vector2& local) const {
    return RectTransformUtility::ScreenPointToLocalPointInRectangle(rect, screenPosition, local);
}

bool PointerEventData::PressLocalPointIn(const RectTransform& rect, Vector2& local) const {
    // pressPosition is in reference units, unlike screenPosition, so it must become screen pixels
    // first.
    return RectTransformUtility::ScreenPointToLocalPointInRectangle(
        rect, RectTransformUtility::ReferenceToScreen(pressPosition), local);
}

}  // namespace engine
