#pragma once
#include <vector>

#include "Tasks/Drag/TapeController.h"
#include "Tasks/Frame/TaskPopup.h"
#include "engine/anim/Animator.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"

namespace Tasks {

// CloseBox: tap a lid to fold both down, then drag the tape onto the seam (within 2.5 world
// units of the target). Once closed the lids stay closed.
class CloseBoxManager : public TaskSingleton<CloseBoxManager> {
public:
    static constexpr float kTapeRadius = 2.5f * TaskDragItem::kWorldUnit;

    std::vector<engine::Ref<engine::Button>> listLidOpen;
    std::vector<engine::Ref<engine::Image>> listLidClose;
    engine::Ref<engine::GameObject> zoneTapeLine, tapeLine;
    engine::Ref<engine::Transform> targetPos;
    engine::Ref<TapeController> tape;
    bool canCheck = false;
    engine::Ref<engine::Animator> handAnimator;

    void OnClickLidButton();
    void TapeDropped(TapeController& tape);
    void CheckSuccess();

    static void RegisterTemplate();

protected:
    void BuildTask(engine::UiNode content) override;
    void OnOpened() override;
    bool IsSolved() const override { return tapeLine != nullptr && tapeLine->ActiveSelf(); }
};

}  // namespace Tasks
