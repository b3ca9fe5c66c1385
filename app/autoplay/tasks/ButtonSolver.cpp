/*
 * Presses the named part while it shows, then idles 300 frames after a tap or 2 after a hold.
 */
#include "app/autoplay/tasks/ButtonSolver.h"

namespace app::autoplay {

void ButtonSolver::Plan() {
    if (popup == nullptr) return;
    auto* button = Part(popup->GetTransform(), button_);
    if (!Shown(button)) return;
    Hold(Centre(button), holdFrames_);
    Wait(holdFrames_ == kTap ? kWatchFrames : 2);
}

}  // namespace app::autoplay
