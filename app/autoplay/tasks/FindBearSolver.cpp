#include "app/autoplay/tasks/FindBearSolver.h"

namespace app::autoplay {

void FindBearSolver::Plan() {
    if (popup == nullptr || popup->listButton.empty()) return;
    // Round again if every cabinet has been tried (a bear that did not show).
    if (next_ >= popup->listButton.size()) next_ = 0;
    auto& cabinet = popup->listButton[next_++];
    if (cabinet == nullptr) return;
    Tap(Centre(cabinet->GetGameObject()->GetRectTransform()), 12);
}

}  // namespace app::autoplay
