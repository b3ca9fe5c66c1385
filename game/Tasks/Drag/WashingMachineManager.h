#pragma once
#include <string>
#include <vector>

#include "Tasks/Frame/TaskPopup.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace Tasks {

// WashingMachine: open the door, drag the clothes in, close the door, choose the water, the time,
// press start. A step is taken only once the one before it is done; nothing resets at a later
// showing. No hand; the success is reported at the end of the close animation.
class WashingMachineManager : public TaskPopup {
public:
    static constexpr const char* kOpenDoor = "Open the door washing machine";
    static constexpr const char* kPutClothes = "Put clothes in the washing machine";
    static constexpr const char* kDontClose = "Don't close the door";
    static constexpr const char* kSelectWater = "Select water level";
    static constexpr const char* kChooseTime = "Choose time";
    static constexpr const char* kChooseStart = "Choose Start and Complete Task!!";

    bool openOrClose = false;
    std::vector<engine::Ref<engine::Button>> buttonManager;  // 0 shown while open, 1 while closed
    std::vector<bool> listButtonOff = std::vector<bool>(5, false);
    bool clothesActive = true;
    engine::Ref<engine::RectTransform> clothesRct;
    engine::Ref<engine::GameObject> zone;
    engine::Ref<engine::Text> notifyText, waterLevelText, timeSetText;
    std::string buttonDown = "Task/ButtonPressed";

    void OnClickOpenOrCloseDoor();
    void DragClothes(const engine::PointerEventData& e);
    void OnClidkWateraBTN();
    void OnClidkTimeraBTN();
    void OnlickStartBTN();

    static void RegisterTemplate();

protected:
    void BuildTask(engine::UiNode content) override;
    void OnCreate() override;

private:
    void RefreshDoor();
    void SetNotify(const std::string& text);
    void Press(engine::Ref<engine::Button> button);
    // A program step (water 3, time 4): taken once the step before it is done.
    void ProgramStep(size_t step, const engine::Ref<engine::Button>& button, const engine::Ref<engine::Text>& display,
                     const char* value, const char* guide);
    bool Step(size_t i) const { return i < listButtonOff.size() && listButtonOff[i]; }

    engine::Ref<engine::Button> waterButton_, timeButton_, startButton_;
};

}  // namespace Tasks
