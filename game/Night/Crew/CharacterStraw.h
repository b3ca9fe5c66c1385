#pragma once
#include "engine/core/Behaviour.h"

namespace Night {

// A straw doll dropped by a bot, on the monsters' target layer: a strike that reaches it kills
// nothing.
class CharacterStraw : public engine::Behaviour {
public:
    bool caught = false;

    // Collider and name off; after a short delay the caught animation once, then deactivated.
    virtual void Caughted() { caught = true; }
};

}  // namespace Night
