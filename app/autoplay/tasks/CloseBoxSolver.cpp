/*
 * Does one thing per plan: while a listed lid is active it taps the first such lid, and only when
 * none is left does it drag the tape to the seam.
 */
#include "app/autoplay/tasks/CloseBoxSolver.h"

namespace app::autoplay {

void CloseBoxSolver::Plan() {
    if (popup == nullptr) return;
    for (auto& lid : popup->listLidOpen) {
        if (lid == nullptr || !lid->GetGameObject()->ActiveInHierarchy()) continue;
        Tap(At(lid->GetTransform()), 6);
        return;
    }
    auto* seam = Part(popup->GetTransform(), "ZoneTapeLine");
    if (popup->tape == nullptr || !popup->tape->GetGameObject()->ActiveInHierarchy() || !Shown(seam)) return;
    DragPiece(At(popup->tape->GetTransform()), Centre(seam), 60);
    Wait(10);
}

}  // namespace app::autoplay
