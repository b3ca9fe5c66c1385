#pragma once
#include "Modes/Runner/RunModeTypes.h"
#include "engine/core/Ref.h"
#include "engine/core/Behaviour.h"
#include "engine/physics/ICollisionHandler2D.h"

namespace Modes {

// A trigger that hurts the runner entering it: it stuns, or kills with its cause (a stunned
// runner is not killed by it). Only a runner is hurt: anything else entering is ignored. The
// obstacle it belongs to, when given, counts as the one the runner touched, so that a revive
// takes it out of the way.
class ObstacleRunModeBase;

class DamageCharacterRunModeController : public engine::Behaviour, public engine::ICollisionHandler2D {
public:
    bool isStun = true;
    RunModeDeadType deadType = RunModeDeadType::Knife;
    engine::Ref<ObstacleRunModeBase> obstacle;

    void OnTriggerEnter2D(engine::Collider2D& other) override;
};

}  // namespace Modes
