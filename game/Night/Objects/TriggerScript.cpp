/*
 * Colours the particles reported for a trigger crossing and adds the sizes of both lists to
 * running totals.
 */
#include "Night/Objects/TriggerScript.h"

#include "engine/core/Log.h"

namespace Night {

void TriggerScript::OnParticleTrigger(engine::ParticleSystem&, engine::ParticleTriggerEvents& events) {
    if (!events.enter.empty()) engine::Log::Error("TriggerScript: " + std::to_string(events.enter.size()) + " particles entered");
    for (engine::Particle* p : events.enter)
        if (p != nullptr) p->startColor = engine::Color(1, 0, 0, 1);
    // The exit loop runs second, so a particle listed in both ends up green.
    for (engine::Particle* p : events.exit)
        if (p != nullptr) p->startColor = engine::Color(0, 1, 0, 1);
    entered += int(events.enter.size());
    left += int(events.exit.size());
}

}  // namespace Night
