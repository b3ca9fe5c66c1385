#pragma once
#include <vector>

#include "engine/core/Ref.h"
#include "engine/render/ParticleEmitter.h"
#include "engine/render/RendererComponent.h"

namespace engine {

class Collider2D;

// The particles that entered and left the trigger module's colliders during the last update.
// Changing a particle through these pointers changes it in the system.
struct ParticleTriggerEvents {
    std::vector<Particle*> enter, exit;
};

// Implemented by a behaviour on the system's object that wants the trigger module's reports.
class IParticleTriggerHandler {
public:
    virtual ~IParticleTriggerHandler() = default;
    virtual void OnParticleTrigger(class ParticleSystem& system, ParticleTriggerEvents& events) = 0;
};

// A world particle system: a ParticleEmitter at its object's position, drawn as the emitter's
// sprite per particle, faded over each particle's life. The trigger module tests every particle against up to 32 colliders once an update
// and reports those that entered or left one to the object's IParticleTriggerHandler behaviours.
class ParticleSystem : public RendererComponent {
public:
    void Apply(const ParticleSystemDef& def) { emitter_.Apply(def); }
    const ParticleSystemDef& Def() const { return emitter_.Def(); }

    void Play() { emitter_.Play(Origin()); }
    // Stops emitting; with clear, the live particles go too.
    void Stop(bool clear = false) { emitter_.Stop(clear); }
    void Clear() { emitter_.Clear(); }
    void Emit(int count) { emitter_.Emit(count, Origin()); }
    bool IsPlaying() const { return emitter_.IsPlaying(); }
    // Playing, or particles still alive.
    bool IsAlive() const { return emitter_.IsAlive(); }
    int ParticleCount() const { return emitter_.ParticleCount(); }
    std::vector<Particle>& Particles() { return emitter_.Particles(); }

    // The trigger module.
    bool triggerEnabled = false;
    std::vector<Ref<Collider2D>> triggerColliders;

    // One update of `dt` seconds (the frame does it in the animation stage).
    void Simulate(float dt);

    Rect Bounds() const override;
    void Draw(Renderer& renderer, const Camera& camera) const override;

protected:
    void Awake() override;

private:
    Vector2 Origin() const;
    void TestTriggers();

    ParticleEmitter emitter_;
};

}  // namespace engine
