/*
 * Puts the camera at the target's x plus leadX, within its limits, and leaves y and z alone.
 */
#include "Modes/RedLight/RglCameraRig.h"

#include <algorithm>

namespace Modes {

void RglCameraRig::Follow() {
    if (target == nullptr) return;
    auto* self = GetTransform();
    engine::Vector3 at = self->Position();
    // std::clamp needs its bounds in order; with maxX below minX both become minX.
    at.x = std::clamp(target->Position().x + leadX, minX, std::max(minX, maxX));
    self->SetPosition(at);
}

}  // namespace Modes
