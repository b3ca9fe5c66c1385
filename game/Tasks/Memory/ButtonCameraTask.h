#pragma once
#include "engine/core/Behaviour.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace Tasks {

// A number button of the Camera task: its highlight is off, pulsing (the next number to press)
// or lit (pressed in order). A press is taken once until the board is cleared.
class ButtonCameraTask : public engine::Behaviour {
public:
    engine::Ref<engine::Button> numberBtn;
    engine::Ref<engine::Image> turnOnImg;
    engine::Ref<engine::Text> numberTxt;
    bool clicked = false;
    int id = 0;

    bool Clicked() const { return clicked; }
    void SetClicked(bool value) { clicked = value; }
    int ID() const { return id; }
    void SetID(int value) { id = value; }

    void Init(int number);
    void Click();
    // false: starts pulsing; true: off at once, the press forgotten.
    void Flicker(bool turnOff);
    void TurnOff();

protected:
    void Start() override;
};

}  // namespace Tasks
