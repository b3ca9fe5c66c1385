/*
 * Keeps no record of progress: each plan works out the current step from what shows. Clothes still
 * out come first, then the open door, then the displays, so an interrupted step is simply tried
 * again.
 */
#include "app/autoplay/tasks/WashingMachineSolver.h"

namespace app::autoplay {

// Returns whether a tap was queued, so the caller can stop there. The popup must not be null.
bool WashingMachineSolver::TapShown(const char* name) {
    auto* part = Part(popup->GetTransform(), name);
    if (!Shown(part)) return false;
    Tap(Centre(part), 6);
    return true;
}

void WashingMachineSolver::Plan() {
    if (popup == nullptr) return;
    auto* clothes = popup->clothesRct.Get();
    bool clothesOut = Shown(clothes);
    auto* drum = popup->zone != nullptr ? popup->zone->GetRectTransform() : nullptr;
    if (clothesOut) {
        if (Shown(drum)) {
            Drag(Centre(clothes), Centre(drum), 45);
            Wait(6);
        } else {
            TapShown("DoorClosed");
        }
        return;
    }
    // The clothes no longer show, so an open door is shut before any button is pressed.
    if (TapShown("DoorOpen")) return;
    auto blank = [](const engine::Ref<engine::Text>& display, const char* unset) {
        return display != nullptr && display->GetText() == unset;
    };
    if (blank(popup->waterLevelText, "----")) {
        TapShown("WaterButton");
    } else if (blank(popup->timeSetText, "--:--")) {
        TapShown("TimeButton");
    } else {
        TapShown("StartButton");
        Wait(30);
    }
}

}  // namespace app::autoplay
