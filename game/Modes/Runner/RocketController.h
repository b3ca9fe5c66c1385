#pragma once
#include "Modes/Runner/Projectile.h"

namespace Modes {

// The launchers' rocket: a projectile like any other.
class RocketController : public Projectile {
public:
    RocketController() { force = 50; }
};

}  // namespace Modes
