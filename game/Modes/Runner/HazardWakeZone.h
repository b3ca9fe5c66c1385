#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/physics/ICollisionHandler2D.h"

namespace Modes {

class ObstacleRunModeBase;

// A strip across the way ahead of a hazard: the runner crossing it wakes the hazard once (an
// obstacle's ActiveObstacle, or an object switched on).
class HazardWakeZone : public engine::Behaviour, public engine::ICollisionHandler2D {
public:
    engine::Ref<ObstacleRunModeBase> obstacle;
    engine::Ref<engine::GameObject> wake;

    void OnTriggerEnter2D(engine::Collider2D& other) override;

private:
    bool woken_ = false;
};

}  // namespace Modes
