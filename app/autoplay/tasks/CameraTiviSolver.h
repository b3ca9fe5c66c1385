#pragma once
#include "Tasks/Memory/CameraTiviManager.h"
#include "app/autoplay/tasks/PopupSolver.h"

namespace app::autoplay {

// CameraTivi: taps every security screen that is still dark.
class CameraTiviSolver : public PopupSolverOf<Tasks::CameraTiviManager> {
public:
    using PopupSolverOf::PopupSolverOf;

protected:
    void Plan() override;
};

}  // namespace app::autoplay
