#pragma once
#include <vector>

#include "Tasks/Tap/FindBearManager.h"
#include "app/autoplay/tasks/PopupSolver.h"

namespace app::autoplay {

// FindBear: opens the cabinets one after another, top left to bottom right, each once, until
// one shows a bear.
class FindBearSolver : public PopupSolverOf<Tasks::FindBearManager> {
public:
    using PopupSolverOf::PopupSolverOf;

protected:
    void Plan() override;

private:
    size_t next_ = 0;
};

}  // namespace app::autoplay
