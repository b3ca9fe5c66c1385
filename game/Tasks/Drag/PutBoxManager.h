#pragma once
#include <vector>

#include "Tasks/Drag/BoxItemTaskController.h"
#include "Tasks/Frame/TaskPopup.h"
#include "engine/anim/Animator.h"

namespace Tasks {

// PutBox: drag the three numbered boxes onto their shelves. A box snaps within 2 world units of a
// point 1.2 units above its own slot; the shelves' x are drawn once per popup object.
class PutBoxManager : public TaskSingleton<PutBoxManager> {
public:
    static constexpr int kBoxes = 3;
    static constexpr float kSnapRadius = 2.0f * TaskDragItem::kWorldUnit;
    static constexpr float kSnapRaise = 1.2f * TaskDragItem::kWorldUnit;
    static constexpr float kSlotY[kBoxes] = {309, -20, -346};

    std::vector<engine::Ref<engine::RectTransform>> listProgress;
    std::vector<engine::Ref<BoxItemTaskController>> listBox;
    int donePutBox = 0;
    engine::Ref<engine::Animator> handAnimator;

    // The snap point of a slot (world space).
    engine::Vector3 SnapPoint(int boxIndex) const;
    void CheckSuccess(BoxItemTaskController& box, float x, float y);

    static void RegisterTemplate();

protected:
    void BuildTask(engine::UiNode content) override;
    void OnCreate() override;
    void OnOpened() override;
    bool IsSolved() const override { return donePutBox >= int(listBox.size()) && !listBox.empty(); }
};

}  // namespace Tasks
