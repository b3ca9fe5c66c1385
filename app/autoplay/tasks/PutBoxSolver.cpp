#include "app/autoplay/tasks/PutBoxSolver.h"

#include "Tasks/Frame/TaskArt.h"
#include "engine/ui/Image.h"

namespace app::autoplay {

void PutBoxSolver::Plan() {
    if (popup == nullptr) return;
    for (auto& box : popup->listBox) {
        if (box == nullptr || box->boxIndex < 0 || size_t(box->boxIndex) >= popup->listProgress.size()) continue;
        auto* shelf = popup->listProgress[size_t(box->boxIndex)].Get();
        if (shelf == nullptr) continue;
        // A shelf turns green once its box has snapped on.
        auto image = shelf->GetGameObject()->GetComponent<engine::Image>();
        if (image != nullptr && image->GetColor() == Tasks::Art::Green) continue;
        // The outline of the box's number stands above its shelf.
        auto* ghost = Part(shelf, "Ghost");
        if (ghost == nullptr) continue;
        DragPiece(At(box->GetTransform()), Centre(ghost), 60);
        Wait(20);
        return;
    }
}

}  // namespace app::autoplay
