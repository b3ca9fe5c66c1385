#pragma once
#include <vector>

#include "Tasks/Memory/ButtonCameraTask.h"
#include "Tasks/Frame/TaskPopup.h"

namespace Tasks {

// Camera: nine number buttons hold 1 to 9 in shuffled places (no number where it would stand
// in order); press them in order. A wrong press clears the board and 1 pulses again. Dealt once
// per popup object.
class CameraTaskPopup : public TaskSingleton<CameraTaskPopup> {
public:
    engine::Ref<engine::GameObject> buttonHolder;
    std::vector<engine::Ref<ButtonCameraTask>> listBtn;
    std::vector<int> listId{1, 2, 3, 4, 5, 6, 7, 8, 9};
    int count = 0;

    void SetupStart();
    void SelectFlicker();
    bool CheckClick(int id);
    // The numbers in play (the buttons that got one).
    int Numbers() const { return numbers_; }

    static void RegisterTemplate();

protected:
    void BuildTask(engine::UiNode content) override;
    void OnShow() override;
    bool IsSolved() const override { return numbers_ > 0 && count >= numbers_; }

private:
    engine::Routine ReSelectFlicker();
    engine::Routine WaitClose();
    void CollectButtons();

    bool dealt_ = false;
    int numbers_ = 0;
};

}  // namespace Tasks
