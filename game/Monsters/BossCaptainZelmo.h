#pragma once
#include "engine/core/Behaviour.h"

namespace Monsters {

// The blood-night captain (tag "CaptainZelmo"), standing at a key point; a crew figure without
// blood that touches it takes its blood.
class BossCaptainZelmo : public engine::Behaviour {
public:
    bool taken = false;

    // Taken by a crew figure: collider off, "hit" looped, disabled after 1 s.
    virtual void ColliderWithPlayer();
    // Its random idle loop (when a dying carrier gives the blood back).
    virtual void RandomIdle();
    // At each countdown tick below 20 s: the off-screen arrow while the night runs.
    virtual void CheckWaypoint() {}
};

}  // namespace Monsters
