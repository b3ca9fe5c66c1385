#pragma once
#include <vector>

#include "Modes/Base/LaserController.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Vector2.h"

namespace Modes {

// The doll's tongue beams: beam i serves the attack's target i, drawn from the doll's mouth to
// the point given, and all go off together when the attack animation ends.
class RglTongueBeams : public engine::Behaviour {
public:
    std::vector<engine::Ref<LaserController>> listLaserControl;

    int Count() const { return static_cast<int>(listLaserControl.size()); }
    // Every beam drawn to an end point, and off.
    void Prepare();
    void Fire(int index, engine::Vector2 endPos);
    void StopAll();
    // Beams shining now.
    int Firing() const;
};

}  // namespace Modes
