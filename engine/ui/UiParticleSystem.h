#pragma once
#include <vector>

#include "engine/render/ParticleEmitter.h"
#include "engine/ui/Graphic.h"

namespace engine {

// A particle system drawn by a canvas: the emitter lives in the local space of its rect
// transform (canvas units, emitting from the transform's origin), so the particles follow the
// screen they belong to, its scale, its canvas groups and its masks. Not a raycast target.
// Stepped once a frame in the animation stage while active; the definition's unscaledTime
// chooses the clock, as for the world system.
class UiParticleSystem : public Graphic {
public:
    UiParticleSystem();

    void Apply(const ParticleSystemDef& def) { emitter_.Apply(def); }
    const ParticleSystemDef& Def() const { return emitter_.Def(); }

    void Play() { emitter_.Play({}); }
    // Stops emitting; with clear, the live particles go too.
    void Stop(bool clear = false) { emitter_.Stop(clear); }
    void Emit(int count) { emitter_.Emit(count, {}); }
    bool IsPlaying() const { return emitter_.IsPlaying(); }
    bool IsAlive() const { return emitter_.IsAlive(); }
    int ParticleCount() const { return emitter_.ParticleCount(); }
    const std::vector<Particle>& Particles() const { return emitter_.Particles(); }

    void Simulate(float dt) { emitter_.Step(dt, {}); }
    void Draw(UiPainter& painter) const override;

protected:
    void Awake() override;

private:
    ParticleEmitter emitter_;
};

}  // namespace engine
