/*
 * Turns pointer events into movement of a piece: begin stores the grab offset, drag applies it,
 * end clears the armed flag, and the virtual hooks run after the state is updated. CanDrag is
 * asked at every event, so a drag can be cut off midway.
 */
#include "Tasks/Frame/TaskDragItem.h"

#include "engine/core/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"

namespace Tasks {

using namespace engine;

Vector3 TaskDragItem::PointerWorld(const PointerEventData& e) const {
    auto* rect = dynamic_cast<RectTransform*>(GetTransform());
    Vector3 world = GetTransform()->Position();
    if (rect == nullptr || !RectTransformUtility::ScreenPointToWorldPointInRectangle(*rect, e.screenPosition, world))
        return GetTransform()->Position();
    return world;
}

void TaskDragItem::OnBeginDrag(PointerEventData& e) {
    if (!CanDrag()) return;
    dragging = false;
    Vector3 pointer = PointerWorld(e), at = GetTransform()->Position();
    // Grabbed at x 130 while at x 100, the piece keeps an offset of 30, so a pointer at 180 puts
    // it at 150.
    offsetX = pointer.x - at.x;
    offsetY = pointer.y - at.y;
    DragBegan();
}

void TaskDragItem::OnDrag(PointerEventData& e) {
    if (!CanDrag()) return;
    if (!dragging) {
        dragging = true;
        return;
    }
    Vector3 pointer = PointerWorld(e), at = GetTransform()->Position();
    GetTransform()->SetPosition({followX ? pointer.x - offsetX : at.x, pointer.y - offsetY, at.z});
    DragMoved();
}

void TaskDragItem::OnEndDrag(PointerEventData& e) {
    if (!CanDrag()) return;
    dragging = false;
    DragEnded();
}

}  // namespace Tasks
