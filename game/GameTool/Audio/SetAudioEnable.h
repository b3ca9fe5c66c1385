#pragma once
#include "GameTool/Audio/AudioObjectController.h"
#include "GameTool/Audio/eSoundName.h"
#include "engine/core/Behaviour.h"

namespace GameTool {

// Starts an object's own sound each time the object becomes active.
class SetAudioEnable : public engine::Behaviour {
public:
    engine::Ref<AudioObjectController> audioControl;
    eSoundName soundName = eSoundName::None;
    bool isLoop = false;

protected:
    void OnEnable() override;
};

}  // namespace GameTool
