#pragma once
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/ui/Button.h"

namespace GameTool {

// A sound button that only swaps its picture between the "on" and "off" sprites when pressed.
class SoundController : public engine::Behaviour {
public:
    std::string SoundOn;
    std::string SoundOff;
    engine::Ref<engine::Button> SoundBTN;

    void OnClickSound();

protected:
    void Start() override;
};

}  // namespace GameTool
