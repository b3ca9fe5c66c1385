#pragma once
#include "Tasks/Frame/TaskDragItem.h"
#include "engine/core/Transform.h"

namespace Tasks {

class LeverTaskPopup;

// The lever handle of the lever tasks (the garbage bin and the conveyor belt): dragged down on
// y only; let go at or below the mark it is a pull. Either way it springs back to its place.
class SwitchLeverController : public TaskDragItem {
public:
    engine::Ref<LeverTaskPopup> emptyGarbageTaskPopup;  // the popup the pull is reported to
    engine::Ref<engine::Transform> switchFake2;         // the mark
    bool canCheck = true;
    engine::Vector2 originPos;

    bool CanCheck() const { return canCheck; }
    void SetCanCheck(bool value) { canCheck = value; }
    void SetupStart();

protected:
    void Awake() override;
    bool CanDrag() const override { return canCheck; }
    void DragEnded() override;
};

}  // namespace Tasks
