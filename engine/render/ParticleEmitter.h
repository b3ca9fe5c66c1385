#pragma once
#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Vector2.h"

namespace engine {

// One live particle, in the space of the emitter that owns it.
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

// The simulation shared by the world particle system and the canvas one: emits at an origin
// while playing (a burst at start and a steady rate), moves particles by their velocity and
// gravity and drops them at the end of their life. Play-on-awake waits for the first step, so
// set-up right after creation still applies. Positions, speeds and sizes are in the owner's units.
class ParticleEmitter {
public:
    ParticleEmitter();

    void Apply(const ParticleSystemDef& def);
    const ParticleSystemDef& Def() const { return def_; }

    void Play(Vector2 origin);
    void Stop(bool clear);
    void Clear() { particles_.clear(); }
    void Emit(int count, Vector2 origin);
    bool IsPlaying() const { return playing_; }
    bool IsAlive() const { return playing_ || !particles_.empty(); }
    int ParticleCount() const { return int(particles_.size()); }
    std::vector<Particle>& Particles() { return particles_; }
    const std::vector<Particle>& Particles() const { return particles_; }

    // One update of `dt` seconds, new particles starting around `origin`.
    void Step(float dt, Vector2 origin);
    // A particle's colour at its age: the start colour with its alpha faded toward endAlpha.
    Color ColorOf(const Particle& p) const;

private:
    void Spawn(Vector2 origin);
    float Uniform(float lo, float hi);

    ParticleSystemDef def_;
    std::vector<Particle> particles_;
    std::mt19937 random_;
    bool playing_ = false;
    bool autoPlayPending_ = true;
    float time_ = 0;
    float emitDebt_ = 0;
};

}  // namespace engine
