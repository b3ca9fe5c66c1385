#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace Modes {

// A launched boomerang: out `distanceMove` along its direction and back, spinning, then gone.
// What hurts the runner is the damage zone its template carries.
class BoomerangController : public engine::Behaviour {
public:
    static constexpr float kSpin = 900;  // degrees per second of the blade's look

    engine::Ref<engine::Transform> childTrans;
    float speedMove = 15;
    float distanceMove = 28;

    void MoveWithDirection(float x, float y);

protected:
    void Update() override;
};

}  // namespace Modes
