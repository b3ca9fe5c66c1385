/*
 * Works in phases told apart by the cover. While it is up, each plan adds the lit lamps to
 * pattern_ and queues nothing, so the lamps are checked every frame; once it is gone, the noted
 * lamps are tapped in one batch. With no pattern noted, it presses the start button.
 */
#include "app/autoplay/tasks/LampMemorySolver.h"

#include "engine/ui/Image.h"

namespace app::autoplay {

bool LampMemorySolver::Lit(size_t lamp) const {
    auto& button = popup->listButton[lamp];
    if (button == nullptr) return false;
    auto image = button->GetGameObject()->GetComponent<engine::Image>();
    return image != nullptr && image->SpriteName() == popup->buttonOpenSprite;
}

void LampMemorySolver::Plan() {
    if (popup == nullptr) return;
    if (popup->failPanel != nullptr && popup->failPanel->ActiveInHierarchy()) {
        pattern_.clear();
        return;
    }
    bool covered = popup->panelButton != nullptr && popup->panelButton->GetGameObject()->ActiveInHierarchy();
    if (covered) {
        // A set keeps a lamp once however many frames it stays lit, and lamps need not be lit
        // together.
        for (size_t i = 0; i < popup->listButton.size(); ++i)
            if (Lit(i)) pattern_.insert(i);
        return;
    }
    if (!pattern_.empty()) {
        for (size_t lamp : pattern_)
            if (popup->listButton[lamp] != nullptr)
                Tap(Centre(popup->listButton[lamp]->GetGameObject()->GetRectTransform()), 1);
        // The queued taps hold their own positions, so the pattern can go now; kept, it would be
        // tapped again by the next plan.
        pattern_.clear();
        Wait(10);
        return;
    }
    if (popup->randomButtonObject != nullptr && popup->randomButtonObject->ActiveInHierarchy())
        Tap(Centre(popup->randomButtonObject->GetRectTransform()), 4);
}

}  // namespace app::autoplay
