#pragma once
#include "Tasks/Frame/TaskDragItem.h"

namespace Tasks {

// The Beverage card: swiped down through the reader, on y only, while it accepts a swipe.
class BeverageCardItem : public TaskDragItem {
public:
    bool canCheck = true;
    bool CanCheck() const { return canCheck; }
    void SetCanCheck(bool value) { canCheck = value; }

    void ResetCard();

protected:
    void Awake() override { followX = false; }
    bool CanDrag() const override { return canCheck; }
    void DragBegan() override;
    void DragMoved() override;
    void DragEnded() override;
};

}  // namespace Tasks
