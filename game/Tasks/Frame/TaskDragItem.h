#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Vector3.h"
#include "engine/ui/IBeginDragHandler.h"
#include "engine/ui/IDragHandler.h"
#include "engine/ui/IEndDragHandler.h"

namespace Tasks {

// A piece the player drags in a task popup (a card, a box, the tape, a lever handle). The
// pointer is taken in world space (canvas units of the popup's canvas). At the drag's begin the
// piece records the pointer's offset from its own position; the first drag event after a begin
// only arms it, and from the second on it follows the pointer minus that offset, on y only or
// on x and y; its z stays. Nothing happens while CanDrag() is false.
class TaskDragItem : public engine::Behaviour,
                     public engine::IBeginDragHandler,
                     public engine::IDragHandler,
                     public engine::IEndDragHandler {
public:
    // Canvas units per world unit of the night camera (13 units over the 1920 of the canvas):
    // the unit of the tasks' snap distances and speeds.
    static constexpr float kWorldUnit = 1920.f / 13.f;

    bool dragging = false;
    float offsetX = 0, offsetY = 0;
    bool followX = true;

    void OnBeginDrag(engine::PointerEventData& e) override;
    void OnDrag(engine::PointerEventData& e) override;
    void OnEndDrag(engine::PointerEventData& e) override;

    // The pointer of the event in world space of this piece's canvas (its own position when the
    // piece is on no canvas).
    engine::Vector3 PointerWorld(const engine::PointerEventData& e) const;

protected:
    virtual bool CanDrag() const { return true; }
    virtual void DragBegan() {}
    virtual void DragMoved() {}
    virtual void DragEnded() {}
};

}  // namespace Tasks
