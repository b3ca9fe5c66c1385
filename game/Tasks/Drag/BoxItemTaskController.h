#pragma once
#include "Tasks/Frame/TaskDragItem.h"

namespace Tasks {

// A PutBox box: dragged on x and y until it snaps onto its own slot.
class BoxItemTaskController : public TaskDragItem {
public:
    int boxIndex = 0;
    bool canCheck = true;

protected:
    bool CanDrag() const override { return canCheck; }
    void DragBegan() override;
    void DragEnded() override;
};

}  // namespace Tasks
