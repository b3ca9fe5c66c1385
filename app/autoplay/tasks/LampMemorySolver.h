#pragma once
#include <set>

#include "Tasks/Memory/MemoButtonManager.h"
#include "app/autoplay/tasks/PopupSolver.h"

namespace app::autoplay {

// MemoryButton: presses SHOW, notes every lamp that lights while the pattern is shown under the
// cover, then taps those lamps. A failure forgets the pattern and watches the next one.
class LampMemorySolver : public PopupSolverOf<Tasks::MemoButtonManager> {
public:
    using PopupSolverOf::PopupSolverOf;

protected:
    void Plan() override;

private:
    bool Lit(size_t lamp) const;

    std::set<size_t> pattern_;
};

}  // namespace app::autoplay
