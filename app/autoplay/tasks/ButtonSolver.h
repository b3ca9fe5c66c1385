#pragma once
#include <string>

#include "Tasks/Frame/TaskPopup.h"
#include "app/autoplay/tasks/PopupSolver.h"

namespace app::autoplay {

// The one-button tasks: press the named button while it shows, keep it held for a while (the
// wi-fi's power button, the record's play button) or let go at once (upload, replace the jug),
// then watch the task run. Tried again only if the popup is still open long after.
class ButtonSolver : public PopupSolverOf<Tasks::TaskPopup> {
public:
    static constexpr int kTap = 0;
    static constexpr int kLongHold = 6 * 60;

    ButtonSolver(engine::Ref<Tasks::TaskPopup> popup, std::string button, int holdFrames)
        : PopupSolverOf(std::move(popup)), button_(std::move(button)), holdFrames_(holdFrames) {}

protected:
    void Plan() override;

private:
    static constexpr int kWatchFrames = 5 * 60;
    std::string button_;
    int holdFrames_;
};

}  // namespace app::autoplay
