/*
 * Queues the whole keypad round in one plan, in rising number order however the list is arranged.
 */
#include "app/autoplay/tasks/CameraCodeSolver.h"

#include "app/autoplay/tasks/ShownText.h"

namespace app::autoplay {

void CameraCodeSolver::Plan() {
    if (popup == nullptr) return;
    const int keys = int(popup->listBtn.size());
    for (int n = 1; n <= keys; ++n) {
        for (auto& key : popup->listBtn) {
            // A hidden or unreadable label gives no number, which never equals n, so that key is
            // passed over.
            if (key == nullptr || key->numberBtn == nullptr || ShownText::Number(key->numberTxt) != n) continue;
            Tap(Centre(key->numberBtn->GetGameObject()->GetRectTransform()), 2);
            break;
        }
    }
    Wait(30);
}

}  // namespace app::autoplay
