#pragma once
#include "Tasks/Memory/CameraTaskPopup.h"
#include "app/autoplay/tasks/PopupSolver.h"

namespace app::autoplay {

// Camera: reads the numbers off the keypad and presses 1 to 9 in order (a number already lit
// ignores a second press, so a board left half done is finished the same way).
class CameraCodeSolver : public PopupSolverOf<Tasks::CameraTaskPopup> {
public:
    using PopupSolverOf::PopupSolverOf;

protected:
    void Plan() override;
};

}  // namespace app::autoplay
