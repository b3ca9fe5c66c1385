#pragma once
#include "Tasks/Drag/WashingMachineManager.h"
#include "app/autoplay/tasks/PopupSolver.h"

namespace app::autoplay {

// WashingMachine: follows the machine's steps by what shows: opens the door, drags the clothes
// into the drum, closes the door, then presses water, time and start while their displays are
// still blank.
class WashingMachineSolver : public PopupSolverOf<Tasks::WashingMachineManager> {
public:
    using PopupSolverOf::PopupSolverOf;

protected:
    void Plan() override;

private:
    bool TapShown(const char* name);
};

}  // namespace app::autoplay
