#pragma once
#include "Tasks/Wires/WireManager.h"
#include "app/autoplay/tasks/PopupSolver.h"

namespace app::autoplay {

// Wiring: drags each loose wire end onto the socket of the same colour.
class WiringSolver : public PopupSolverOf<Tasks::WireManager> {
public:
    using PopupSolverOf::PopupSolverOf;

protected:
    void Plan() override;
};

}  // namespace app::autoplay
