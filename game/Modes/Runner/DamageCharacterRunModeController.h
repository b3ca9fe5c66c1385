#pragma once
#include "Modes/Runner/RunModeTypes.h"
#include "engine/core/Behaviour.h"
#include "engine/physics/ICollisionHandler2D.h"

namespace Modes {

// A trigger that hurts the runner entering it: it stuns, or kills with its cause (a stunned
// runner is not killed by it).
class DamageCharacterRunModeController : public engine::Behaviour, public engine::ICollisionHandler2D {
public:
    bool isStun = true;
    RunModeDeadType deadType = RunModeDeadType::Knife;

    void OnTriggerEnter2D(engine::Collider2D& other) override;
};

}  // namespace Modes
