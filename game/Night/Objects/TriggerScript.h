#pragma once
#include "engine/core/Behaviour.h"
#include "engine/render/ParticleSystem.h"

namespace Night {

// Tints the particles of its system: red as they enter one of the trigger volumes, green as they
// leave one.
class TriggerScript : public engine::Behaviour, public engine::IParticleTriggerHandler {
public:
    int entered = 0, left = 0;  // particles tinted so far

    void OnParticleTrigger(engine::ParticleSystem& system, engine::ParticleTriggerEvents& events) override;
};

}  // namespace Night
