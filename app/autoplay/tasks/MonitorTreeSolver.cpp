/*
 * Moves one slider per plan, the first whose marker is not green, and queues the whole slide at
 * once. Marker colours are read again only when that queue has run out, so a slider that is still
 * not green gets another try.
 */
#include "app/autoplay/tasks/MonitorTreeSolver.h"

#include <algorithm>
#include <cmath>

#include "Tasks/Frame/TaskArt.h"
#include "engine/ui/Image.h"

namespace app::autoplay {

using namespace engine;

void MonitorTreeSolver::Plan() {
    if (popup == nullptr) return;
    // The three lists are read by the same index, so the shortest sets the limit.
    const size_t n = std::min({popup->listSlide.size(), popup->listProgressNeededTransforms.size(),
                               popup->listProgressNeededImage.size()});
    for (size_t i = 0; i < n; ++i) {
        auto& marker = popup->listProgressNeededImage[i];
        if (marker == nullptr || marker->GetColor() == Tasks::Art::Green) continue;
        auto* knob = Part(popup->listSlide[i]->GetTransform(), "Handle");
        if (knob == nullptr) continue;
        Vector2 from = Centre(knob), to{from.x, Centre(popup->listProgressNeededTransforms[i].Get()).y};
        // Long strides far from the marker, short ones over the last stretch and a little past it.
        float dir = to.y >= from.y ? 1.f : -1.f;
        Down(from);
        float y = from.y;
        // Stops 24 units short. From 0 to a marker at 100, y goes to 40 and then 76.
        while (dir * (to.y - y) > 24) {
            y += dir * std::min(40.f, dir * (to.y - y) - 24);
            Move({from.x, y});
        }
        // Goes on to 12 units past the marker, 2 at a time: from 76 to 112 in 18 moves. dir makes
        // the same tests work downwards.
        for (float past = to.y + dir * 12; dir * (past - y) > 0;) {
            y += dir * std::min(2.f, dir * (past - y));
            Move({from.x, y});
        }
        Up({from.x, y});
        Wait(3);
        return;
    }
}

}  // namespace app::autoplay
