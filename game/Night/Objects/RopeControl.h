#pragma once
#include "Presentation/World/IRopeOwner.h"
#include "Presentation/World/RopeWrapController.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Vector2.h"

namespace Night {
class CharacterManager;
class KeyLevel;

// A rope its figure shoots at a point: what the tip lands on is handled by its tag (a key is
// taken, a door switch opens its door, a machine takes a hit), then the tip is pulled home along
// the rope, which wraps around walls. Nothing in the night shoots it yet; it lives on the tip's
// object under the figure.
class RopeControl : public engine::Behaviour, public RopeWrapper::IRopeOwner {
public:
    engine::Ref<CharacterManager> player;
    engine::Ref<engine::Transform> hand;
    engine::Ref<RopeWrapper::RopeWrapController> ropWrap;
    bool isRopeShot = false;
    uint32_t layerShoot = ~0u;
    int shots = 0;

    void ShootTheRope(engine::Vector2 target);
    void RopeReturnedHome() override;

    // A rope for the figure: the tip object with its line and wrap controller.
    static engine::Ref<RopeControl> Create(CharacterManager& figure);

private:
    void TipArrived();
    // The shooter takes the key the tip landed on; it is held in the hand until the rope is home.
    void GrabKey(const engine::Ref<KeyLevel>& key);
};

}  // namespace Night
