#include "app/autoplay/tasks/LeverSolver.h"

namespace app::autoplay {

void LeverSolver::Plan() {
    if (popup == nullptr || popup->lever == nullptr) return;
    // The switch plate flips upside down once the pull has counted.
    if (popup->switch1 != nullptr && popup->switch1->GetTransform()->LocalScale().y < 0.99f) return;
    if (popup->lever->switchFake2 == nullptr) return;
    engine::Vector2 handle = At(popup->lever->GetTransform());
    DragPiece(handle, {handle.x, At(popup->lever->switchFake2.Get()).y - 80}, 40);
    Wait(20);
}

}  // namespace app::autoplay
