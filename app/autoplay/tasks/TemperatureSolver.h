#pragma once
#include "Tasks/Tap/TemperatureManager.h"
#include "app/autoplay/tasks/PopupSolver.h"

namespace app::autoplay {

// ChangeTemperature: reads the target and the current reading off the display and taps the
// minus or plus button one step at a time until they match.
class TemperatureSolver : public PopupSolverOf<Tasks::TemperatureManager> {
public:
    using PopupSolverOf::PopupSolverOf;

protected:
    void Plan() override;
};

}  // namespace app::autoplay
