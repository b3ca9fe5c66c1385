/*
 * Taps once per plan and reads both numbers again before the next tap, so it stops as soon as they
 * agree.
 */
#include "app/autoplay/tasks/TemperatureSolver.h"

#include "app/autoplay/tasks/ShownText.h"

namespace app::autoplay {

void TemperatureSolver::Plan() {
    if (popup == nullptr) return;
    auto target = ShownText::Number(popup->temperatureText);
    auto now = ShownText::Number(popup->progressTemperatureText);
    // An unreadable number also queues nothing, and the next frame looks again.
    if (!target || !now || *target == *now) return;
    auto* button = Part(popup->GetTransform(), *now < *target ? "UpButton" : "DownButton");
    if (Shown(button)) Tap(Centre(button), 1);
}

}  // namespace app::autoplay
