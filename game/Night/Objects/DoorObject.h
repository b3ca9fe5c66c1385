#pragma once
#include "engine/core/Behaviour.h"

namespace Night {

// A door of the level. `opened` is true while the door stands closed across its passage (at
// construction and after it closes again), false while it is slid open.
class DoorObject : public engine::Behaviour {
public:
    bool opened = true;
    bool doorModeRun = false;  // a race-night timed door

    // A switch door starts its open-and-close cycle; a timed door ignores the call.
    virtual void ActivatedDoor() {}
};

}  // namespace Night
