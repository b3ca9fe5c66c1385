#pragma once
#include "Modes/Runner/BossRunModeBase.h"

namespace Modes {

// A seizing chaser: its "attack" keyframe kills the runner it holds, with its kind's sound.
class BossBlueRunModeController : public BossRunModeBase {
protected:
    void HandleAnimationStateEvent(const std::string& eventName) override;
};

}  // namespace Modes
