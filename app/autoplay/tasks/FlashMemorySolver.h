#pragma once
#include "Tasks/Memory/Memory2ButtonManager.h"
#include "app/autoplay/tasks/PopupSolver.h"

namespace app::autoplay {

// Memory2Button: presses START while the grid is covered (or when nothing has flashed for a
// while), then taps each button as it flashes.
// After a tap it waits for the grid to go dark again, so that its own tap's light is not taken
// for the next flash.
class FlashMemorySolver : public PopupSolverOf<Tasks::Memory2ButtonManager> {
public:
    using PopupSolverOf::PopupSolverOf;

protected:
    void Plan() override;

private:
    static constexpr int kDarkFrames = 90;
    bool answered_ = false;
    int dark_ = 0;
};

}  // namespace app::autoplay
