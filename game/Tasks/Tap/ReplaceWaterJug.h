#pragma once
#include "Tasks/Frame/TaskPopup.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"

namespace Tasks {

// ReplaceWaterJug: one tap on REPLACE, then the old jug on the cooler empties while the new one
// fills, over timeCooldown seconds. Also taught by the tutorial, which has no night controller.
class ReplaceWaterJug : public TaskPopup {
public:
    int timeCooldown = 3;
    engine::Ref<engine::Image> fill1;  // the new jug, 0 -> 1
    engine::Ref<engine::Image> fill2;  // the old jug, 1 -> 0
    engine::Ref<engine::Button> replaceBtn;
    engine::Ref<engine::GameObject> blockClick;

    void ClickReplaceButton();
    void FillWaterJug();

    static void RegisterTemplate();

protected:
    void BuildTask(engine::UiNode content) override;
    void OnShow() override;
    bool IsSolved() const override { return fill2 != nullptr && fill2->GetFillAmount() <= 0; }

private:
    void OnDrained();

    engine::Tween fill1Tween_, fill2Tween_;
};

}  // namespace Tasks
