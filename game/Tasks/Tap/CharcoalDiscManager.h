#pragma once
#include "Tasks/Frame/TaskPopup.h"
#include "engine/time/Routine.h"
#include "engine/tween/Tween.h"

namespace Tasks {

// CharcoalDisc: hold the play button while the record turns; the count reaches maxTimeRepare
// whole seconds and the next tick completes. Letting go early lifts the arm and resets the count.
class CharcoalDiscManager : public TaskPopup {
public:
    static constexpr engine::Vector2 kLeverUp{271, 12};
    static constexpr engine::Vector2 kLeverDown{150, 80};

    int maxTimeRepare = 3;
    int secondMouseDown = 0;
    bool check = true;
    engine::Ref<engine::RectTransform> pointerRotate;
    engine::Ref<engine::RectTransform> leverRotate;
    engine::Ref<engine::SkeletonGraphic> hand;

    void MouseDown();
    void MouseUp();

    static void RegisterTemplate();

protected:
    void BuildTask(engine::UiNode content) override;
    void OnOpened() override;
    void OnReported() override;
    bool IsSolved() const override { return !check; }

private:
    engine::Routine TimeUp();
    static void StopSfx();

    engine::Tween discTween_;
};

}  // namespace Tasks
