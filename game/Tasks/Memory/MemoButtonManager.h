#pragma once
#include <string>
#include <vector>

#include "Tasks/Frame/TaskPopup.h"
#include "engine/anim/Animator.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"

namespace Tasks {

// MemoryButton: a random set of lamps lights up and blinks; tap every lamp of the set, in any
// order. A wrong tap shows the failure and, a second later, a new pattern.
class MemoButtonManager : public TaskPopup {
public:
    std::vector<engine::Ref<engine::Button>> listButton;
    std::string buttonOpenSprite = "Task/LampOn", buttonCloseSprite = "Task/LampOff";
    int flashingLightNumber = 0;
    engine::Ref<engine::GameObject> failPanel;
    engine::Ref<engine::Image> lampImage;
    int progress = 0;
    int available = 0;
    engine::Ref<engine::Image> panelButton;
    engine::Ref<engine::GameObject> randomButtonObject;
    int maxLightOpen = 3;
    engine::Ref<engine::Animator> animator;
    std::vector<int> listButtonSelected;

    void RandomButton();
    void OnClickButton(int id);

    static void RegisterTemplate();

protected:
    void BuildTask(engine::UiNode content) override;
    void OnShow() override;

private:
    engine::Routine OpenFlashLights();
    engine::Routine AnimAndActive();
    void SetLamp(size_t i, const std::string& sprite);
};

}  // namespace Tasks
