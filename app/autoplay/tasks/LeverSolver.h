#pragma once
#include "Tasks/Levers/LeverTaskPopup.h"
#include "app/autoplay/tasks/PopupSolver.h"

namespace app::autoplay {

// The lever tasks (empty the bin, start the belt): pull the handle down well past the gold mark
// and let go; once the switch has flipped, watch the machine shake.
class LeverSolver : public PopupSolverOf<Tasks::LeverTaskPopup> {
public:
    using PopupSolverOf::PopupSolverOf;

protected:
    void Plan() override;
};

}  // namespace app::autoplay
