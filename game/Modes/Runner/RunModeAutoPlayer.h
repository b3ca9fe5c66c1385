#pragma once
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Rect.h"

namespace Modes {

// A player for the runner that looks at the way ahead the way a person does and answers only
// through the input gate: it vaults the wall coming up and slides under the bar coming up, and,
// reading the hazards, jumps what strikes low and slides under what strikes high just before it
// would meet it. It taps to play once the start screen allows it. Tests and tools use it to
// prove every level can be finished (and, with the hazard reading off, that the hazards bite).
class RunModeAutoPlayer : public engine::Behaviour {
public:
    struct Press {
        double time;         // seconds of game time since the level started playing
        std::string button;  // "JumpButton" or "SlideButton"
    };

    // How far ahead of the runner's front a wall is vaulted and a bar slid under.
    float vaultReach = 1.1f;
    float slideReach = 1.2f;
    bool readHazards = true;
    // Seconds before meeting a hazard's hurting box that it jumps or slides.
    float jumpLead = 0.4f;
    float slideLead = 0.3f;
    // It only looks this far for a hazard (a person does not time what is off the screen).
    float hazardSight = 6;
    std::vector<Press> presses;

protected:
    void Update() override;

private:
    // "jump", "slide" or null: what the nearest hazard asks for now.
    const char* HazardAnswer(const engine::Rect& runner) const;

    bool started_ = false;
    double playingSince_ = -1;
};

}  // namespace Modes
