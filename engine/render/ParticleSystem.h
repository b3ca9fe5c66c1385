#pragma once
#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Ref.h"
#include "engine/core/Vector2.h"
#include "engine/render/RendererComponent.h"

namespace engine {

class Collider2D;

// One live particle (world space).
struct Particle {
    Vector2 position;
    Vector2 velocity;
    float age = 0, lifetime = 1;
    float size = 0.2f;
    Color startColor = Color::White();
    uint32_t insideTriggers = 0;  // bit i: inside trigger collider i of the trigger module
};

// The settings of a particle system, with their defaults.
struct ParticleSystemDef {
    float duration = 5;   // seconds of emission per cycle
    bool looping = true;
    bool playOnAwake = true;  // from its first update
    float startLifetime = 1;
    float startSpeed = 2;
    float startSize = 0.2f;
    Color startColor = Color::White();
    float endAlpha = 0;           // the colour's alpha at the end of a particle's life, times its start alpha
    float emissionRate = 10;      // particles per second while playing
    int burstCount = 0;           // particles emitted at once when playing starts
    int maxParticles = 200;
    float shapeRadius = 0;        // particles start within this circle around the object
    float direction = 90;         // degrees, counter-clockwise from +x
    float spread = 360;           // degrees around the direction
    Vector2 gravity;              // world units per second squared
    bool unscaledTime = false;
    std::string sprite = "Circle";
    uint32_t seed = 1;
};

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

// A simple particle system: emits from its object while playing (a burst at start and a steady
// rate), moves particles by their velocity and gravity, fades them over their life and draws each
// as its sprite. The trigger module tests every particle against up to 32 colliders once an update
// and reports those that entered or left one to the object's IParticleTriggerHandler behaviours.
class ParticleSystem : public RendererComponent {
public:
    ParticleSystem();

    void Apply(const ParticleSystemDef& def);
    const ParticleSystemDef& Def() const { return def_; }

    void Play();
    // Stops emitting; with clear, the live particles go too.
    void Stop(bool clear = false);
    void Clear() { particles_.clear(); }
    void Emit(int count);
    bool IsPlaying() const { return playing_; }
    // Playing, or particles still alive.
    bool IsAlive() const { return playing_ || !particles_.empty(); }
    int ParticleCount() const { return int(particles_.size()); }
    std::vector<Particle>& Particles() { return particles_; }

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
    void Spawn();
    void TestTriggers();
    float Uniform(float lo, float hi);

    ParticleSystemDef def_;
    std::vector<Particle> particles_;
    std::mt19937 random_;
    bool playing_ = false;
    bool autoPlayPending_ = false;
    float time_ = 0;
    float emitDebt_ = 0;
};

}  // namespace engine
