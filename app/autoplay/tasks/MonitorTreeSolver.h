#pragma once
#include "Tasks/Tap/MonitorTreeManager.h"
#include "app/autoplay/tasks/PopupSolver.h"

namespace app::autoplay {

// MonitorTree: for each slider whose marker is not yet green, grips the knob and slides it onto
// the marker, in small steps near it so that it cannot jump past.
class MonitorTreeSolver : public PopupSolverOf<Tasks::MonitorTreeManager> {
public:
    using PopupSolverOf::PopupSolverOf;

protected:
    void Plan() override;
};

}  // namespace app::autoplay
