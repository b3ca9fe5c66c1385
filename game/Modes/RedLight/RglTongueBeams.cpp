/*
 * Drives the doll's beams by index: Prepare sets them up switched off, Fire aims one and lights
 * it, and StopAll ends the attack.
 */
#include "Modes/RedLight/RglTongueBeams.h"

namespace Modes {

void RglTongueBeams::Prepare() {
    for (auto& beam : listLaserControl) {
        if (beam == nullptr) continue;
        beam->SetLaserToPos(true);
        beam->StopLaser();
    }
}

void RglTongueBeams::Fire(int index, engine::Vector2 endPos) {
    // An index outside the list or an empty slot is ignored, so more targets than beams is
    // allowed.
    if (index < 0 || index >= Count() || listLaserControl[index] == nullptr) return;
    auto& beam = listLaserControl[index];
    beam->SetEndPosLaser(endPos.x, endPos.y);
    beam->StartLaser();
}

void RglTongueBeams::StopAll() {
    for (auto& beam : listLaserControl)
        if (beam != nullptr) beam->StopLaser();
}

int RglTongueBeams::Firing() const {
    int on = 0;
    for (const auto& beam : listLaserControl)
        if (beam != nullptr && beam->IsShining()) ++on;
    return on;
}

}  // namespace Modes
