#pragma once
#include "engine/core/Behaviour.h"

namespace Night {

// A vent pipe (tag "Holepipe"): grab-and-carry monsters drop their victims into it.
class HolepipeControl : public engine::Behaviour {
public:
    // Shows the open pipe and closes it again after a delay, restarted by each opening.
    virtual void OpenHolepipe() {}
    virtual void ShowWayPoint(bool show) { (void)show; }
};

}  // namespace Night
