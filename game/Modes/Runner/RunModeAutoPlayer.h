#pragma once
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"

namespace Modes {

// A player for the runner that looks at the way ahead the way a person does and answers only
// through the input gate: it vaults the wall coming up and slides under the bar coming up. It
// taps to play once the start screen allows it. Tests and tools use it to prove every level can
// be finished.
class RunModeAutoPlayer : public engine::Behaviour {
public:
    struct Press {
        double time;         // seconds of game time since the level started playing
        std::string button;  // "JumpButton" or "SlideButton"
    };

    // How far ahead of the runner's front a wall is vaulted and a bar slid under.
    float vaultReach = 1.1f;
    float slideReach = 1.2f;
    std::vector<Press> presses;

protected:
    void Update() override;

private:
    bool started_ = false;
    double playingSince_ = -1;
};

}  // namespace Modes
