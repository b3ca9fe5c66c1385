/*
 * Picks its move from what shows: the fail panel, the cover, a lit button or a dark grid. Two
 * fields carry over between plans: answered_ allows one tap per flash, and dark_ counts looks at a
 * dark grid.
 */
#include "app/autoplay/tasks/FlashMemorySolver.h"

#include "engine/ui/Image.h"

namespace app::autoplay {

void FlashMemorySolver::Plan() {
    if (popup == nullptr) return;
    if (popup->failPanel != nullptr && popup->failPanel->ActiveInHierarchy()) {
        answered_ = false;
        return;
    }
    if (popup->panelImage != nullptr && popup->panelImage->GetGameObject()->ActiveInHierarchy()) {
        answered_ = false;
        dark_ = 0;
        if (popup->randomButtonObject != nullptr && popup->randomButtonObject->ActiveInHierarchy())
            Tap(Centre(popup->randomButtonObject->GetRectTransform()), 2);
        return;
    }
    engine::RectTransform* lit = nullptr;
    for (auto& button : popup->listButton) {
        if (button == nullptr) continue;
        auto image = button->GetGameObject()->GetComponent<engine::Image>();
        // Alpha above one half counts as lit; if several buttons are lit, the last in the list is
        // taken.
        if (image != nullptr && image->GetColor().a > 0.5f) lit = button->GetGameObject()->GetRectTransform();
    }
    if (lit == nullptr) {
        // Darkness ends the flash, so the next lit button may be tapped, even if it is the same
        // one.
        answered_ = false;
        // Nothing has flashed for a while (a showing after an interrupted round): start again.
        if (++dark_ > kDarkFrames && popup->randomButtonObject != nullptr &&
            popup->randomButtonObject->ActiveInHierarchy()) {
            dark_ = 0;
            Tap(Centre(popup->randomButtonObject->GetRectTransform()), 2);
        }
        return;
    }
    dark_ = 0;
    if (answered_) return;
    answered_ = true;
    // No settling frames, so the grid is looked at again right after the release and a short dark
    // gap is not missed.
    Tap(Centre(lit), 0);
}

}  // namespace app::autoplay
