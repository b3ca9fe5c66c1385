#pragma once
#include "Tasks/Drag/CloseBoxManager.h"
#include "app/autoplay/tasks/PopupSolver.h"

namespace app::autoplay {

// CloseBox: taps an open lid to fold the lids down, then drags the tape roll onto the seam.
class CloseBoxSolver : public PopupSolverOf<Tasks::CloseBoxManager> {
public:
    using PopupSolverOf::PopupSolverOf;

protected:
    void Plan() override;
};

}  // namespace app::autoplay
