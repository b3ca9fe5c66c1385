#pragma once
#include "Tasks/Drag/PutBoxManager.h"
#include "app/autoplay/tasks/PopupSolver.h"

namespace app::autoplay {

// PutBox: drags each numbered box whose shelf has not turned green onto the outline of its number.
class PutBoxSolver : public PopupSolverOf<Tasks::PutBoxManager> {
public:
    using PopupSolverOf::PopupSolverOf;

protected:
    void Plan() override;
};

}  // namespace app::autoplay
