#pragma once
#include <vector>

#include "Tasks/Memory/PianoMemoryManager.h"
#include "app/autoplay/tasks/PopupSolver.h"

namespace app::autoplay {

// PianoMemory: presses PLAY TUNE, notes each key as it lights while the tune plays under the
// cover, then plays the keys back in that order once the cover lifts. A failure (a red key, the
// cover back) forgets the tune and listens to the next one.
class PianoMemorySolver : public PopupSolverOf<Tasks::PianoMemoryManager> {
public:
    using PopupSolverOf::PopupSolverOf;

protected:
    void Plan() override;

private:
    bool Lit(size_t key) const;

    std::vector<size_t> tune_;
    std::vector<bool> wasLit_;
    bool played_ = false;
};

}  // namespace app::autoplay
