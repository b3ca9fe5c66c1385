#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Vector3.h"

namespace Modes {

// A thrower placed on the map: each time it is switched on it throws itself once toward the
// floor `rangeFly` units back along the way (out and back, spinning, as a boomerang; straight
// and once otherwise), then puts itself back and hides, with its holder. Its waits run in real
// time, so a pause does not hold them.
class BoomerangRunModeController : public engine::Behaviour {
public:
    bool isBoomerang = true;
    float rangeFly = 20;
    engine::Vector3 startPos;

protected:
    void OnEnable() override;

private:
    engine::Routine Shoot();
};

}  // namespace Modes
