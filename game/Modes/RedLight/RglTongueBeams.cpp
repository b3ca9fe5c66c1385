#include "Modes/RedLight/RglTongueBeams.h"

namespace Modes {

void RglTongueBeams::Prepare() { StopAll(); }

void RglTongueBeams::Fire(int index, engine::Vector2 endPos) {
    if (index < 0 || index >= Count() || listLaserControl[index] == nullptr) return;
    (void)endPos;
    listLaserControl[index]->SetActive(true);
}

void RglTongueBeams::StopAll() {
    for (auto& beam : listLaserControl)
        if (beam != nullptr) beam->SetActive(false);
}

int RglTongueBeams::Firing() const {
    int on = 0;
    for (const auto& beam : listLaserControl)
        if (beam != nullptr && beam->ActiveSelf()) ++on;
    return on;
}

}  // namespace Modes
