/*
 * Listens while the cover is up and plays back when it is gone. tune_ holds key indexes in the
 * order they lit, wasLit_ holds the last frame's lights, and played_ tells a tune already answered
 * from one still to play. Nothing is queued while listening, so the keys are read every frame.
 */
#include "app/autoplay/tasks/PianoMemorySolver.h"

#include "engine/ui/Image.h"

namespace app::autoplay {

bool PianoMemorySolver::Lit(size_t key) const {
    auto& button = popup->listButton[key];
    if (button == nullptr) return false;
    auto image = button->GetGameObject()->GetComponent<engine::Image>();
    return image != nullptr && image->SpriteName() != "Task/PianoKeyOff";
}

void PianoMemorySolver::Plan() {
    if (popup == nullptr) return;
    const size_t keys = popup->listButton.size();
    wasLit_.resize(keys, false);
    bool covered = popup->panel != nullptr && popup->panel->GetGameObject()->ActiveInHierarchy();
    if (covered) {
        if (played_) tune_.clear();  // a failed play-back: a new tune follows
        played_ = false;
        for (size_t k = 0; k < keys; ++k) {
            bool lit = Lit(k);
            // Only the change from dark to lit adds a note: a key lit for three frames is one
            // note, and one that goes dark and lights again is two.
            if (lit && !wasLit_[k]) tune_.push_back(k);
            wasLit_[k] = lit;
        }
        return;
    }
    // Old lights are dropped so that a key lit at the start of the next showing counts as new.
    wasLit_.assign(keys, false);
    if (!tune_.empty() && !played_) {
        // The tune is kept but marked, so it is queued only once.
        played_ = true;
        for (size_t k : tune_)
            if (popup->listButton[k] != nullptr)
                Tap(Centre(popup->listButton[k]->GetGameObject()->GetRectTransform()), 2);
        Wait(10);
        return;
    }
    if (popup->randomButtonObject != nullptr && popup->randomButtonObject->ActiveInHierarchy()) {
        tune_.clear();
        played_ = false;
        Tap(Centre(popup->randomButtonObject->GetRectTransform()), 4);
    }
}

}  // namespace app::autoplay
