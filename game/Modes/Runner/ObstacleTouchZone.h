#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/physics/ICollisionHandler2D.h"

namespace Modes {

class ObstacleRunModeBase;

// The strip just in front of an obstacle: the runner standing at it has touched the obstacle,
// which a revive then takes out of the way. (The runner stops before it meets a wall itself.)
class ObstacleTouchZone : public engine::Behaviour, public engine::ICollisionHandler2D {
public:
    engine::Ref<ObstacleRunModeBase> obstacle;

    void OnTriggerEnter2D(engine::Collider2D& other) override;
};

}  // namespace Modes
