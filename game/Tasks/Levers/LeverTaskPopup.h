#pragma once
#include <string>

#include "Tasks/Levers/SwitchLeverController.h"
#include "Tasks/Frame/TaskPopup.h"
#include "engine/ui/Button.h"

namespace Tasks {

// The lever tasks' frame: pull the lever handle below its mark (or press the switch button);
// the switch flips, the content shakes for 2 s and the task completes. A lost night kills the
// running tweens and puts the lever and the switch graphics back.
class LeverTaskPopup : public TaskPopup {
public:
    static constexpr float kSwitchTime = 0.25f;
    static constexpr float kShakeTime = 2;

    engine::Ref<engine::GameObject> content;  // the part that shakes
    engine::Ref<engine::Button> switchBtn;
    engine::Ref<engine::GameObject> switch1, switch2;
    engine::Ref<engine::Transform> pos;
    engine::Ref<SwitchLeverController> lever;
    bool switched = false;
    engine::Vector2 switch2OriginPos;

    void CheckSuccess();

protected:
    // The machine inside the shaking content, and the title.
    virtual void BuildMachine(engine::UiNode shaking) = 0;
    virtual const char* TitleText() const = 0;
    // When the switch has moved, before the shake (the bin throws its leaves out).
    virtual void OnSwitched() {}
    virtual void ResetParts() {}

    void BuildTask(engine::UiNode content) final;
    void OnCreate() override;
    void OnShow() override;
    void OnOpened() override;
    void OnLose() override;

private:
    engine::Vector3 contentOrigin_;
};

}  // namespace Tasks
