#pragma once
#include "Home/Wheel/PickerWheel.h"
#include "engine/core/Behaviour.h"

namespace GameTool {

// "WheelDemoScene": the prize wheel on its own with eight rows and a Spin button, and buttons that
// open the lucky wheel popup and the daily reward.
class WheelDemoScene : public engine::Behaviour {
public:
    static void RegisterScene();

    engine::Ref<PickerWheel> wheel;

protected:
    void Start() override;
};

}  // namespace GameTool
