#pragma once
#include "Home/Wheel/PickerWheel.h"
#include "engine/core/Behaviour.h"

namespace GameTool {

// "WheelDemoScene": the prize wheel on its own with eight rows and a Spin button, until the lucky
// wheel popup carries it.
class WheelDemoScene : public engine::Behaviour {
public:
    static void RegisterScene();

    engine::Ref<PickerWheel> wheel;

protected:
    void Start() override;
};

}  // namespace GameTool
