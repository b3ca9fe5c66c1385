#pragma once
#include "Tasks/Frame/TaskDragItem.h"

namespace Tasks {

// The CloseBox tape: dragged on x and y; dropped near the seam of a closed carton it seals it.
class TapeController : public TaskDragItem {
protected:
    void DragEnded() override;
};

}  // namespace Tasks
