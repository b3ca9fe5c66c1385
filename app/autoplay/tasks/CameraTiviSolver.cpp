/*
 * Deals with one dark screen per plan and then looks again, so each tap rests on the sprites as
 * they show at that moment.
 */
#include "app/autoplay/tasks/CameraTiviSolver.h"

#include "engine/ui/Image.h"

namespace app::autoplay {

void CameraTiviSolver::Plan() {
    if (popup == nullptr) return;
    for (auto& screen : popup->listTiviButton) {
        if (screen == nullptr) continue;
        auto image = screen->GetGameObject()->GetComponent<engine::Image>();
        // The sprite name is the only sign of a dark screen.
        if (image == nullptr || image->SpriteName() != "Task/ScreenOff") continue;
        Tap(Centre(screen->GetGameObject()->GetRectTransform()), 3);
        return;
    }
}

}  // namespace app::autoplay
