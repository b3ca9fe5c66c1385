/*
 * Advances a set of particles step by step. Step moves the live ones, drops the expired and only
 * then emits, so expired particles free room under maxParticles for new ones. Play and Step both
 * add through Emit, which holds that limit.
 */
#include "engine/render/ParticleEmitter.h"

#include <algorithm>
#include <cmath>

namespace engine {

ParticleEmitter::ParticleEmitter() : random_(def_.seed) {}

void ParticleEmitter::Apply(const ParticleSystemDef& def) {
    def_ = def;
    def_.maxParticles = std::max(def_.maxParticles, 0);
    random_.seed(def_.seed);
}

float ParticleEmitter::Uniform(float lo, float hi) { return std::uniform_real_distribution<float>(lo, hi)(random_); }

void ParticleEmitter::Play(Vector2 origin) {
    autoPlayPending_ = false;
    if (playing_) return;
    playing_ = true;
    time_ = 0;
    emitDebt_ = 0;
    Emit(def_.burstCount, origin);
}

void ParticleEmitter::Stop(bool clear) {
    autoPlayPending_ = false;
    playing_ = false;
    if (clear) particles_.clear();
}

void ParticleEmitter::Emit(int count, Vector2 origin) {
    for (int i = 0; i < count && int(particles_.size()) < def_.maxParticles; ++i) Spawn(origin);
}

void ParticleEmitter::Spawn(Vector2 origin) {
    Particle p;
    // The square root spreads starts evenly over the disc's area instead of crowding the centre: a
    // draw of 0.25 gives half the radius.
    float a = Uniform(0, 6.2831853f), r = def_.shapeRadius * std::sqrt(Uniform(0, 1));
    p.position = origin + Vector2{std::cos(a), std::sin(a)} * r;
    float dir = (def_.direction + Uniform(-def_.spread / 2, def_.spread / 2)) * 3.14159265f / 180;
    p.velocity = Vector2{std::cos(dir), std::sin(dir)} * def_.startSpeed;
    // The floor keeps ColorOf from dividing by zero.
    p.lifetime = std::max(def_.startLifetime, 0.001f);
    p.size = def_.startSize;
    p.startColor = def_.startColor;
    particles_.push_back(p);
}

void ParticleEmitter::Step(float dt, Vector2 origin) {
    if (dt < 0) dt = 0;
    if (autoPlayPending_) {
        autoPlayPending_ = false;
        if (def_.playOnAwake) Play(origin);
    }
    for (auto& p : particles_) {
        p.age += dt;
        p.velocity += def_.gravity * dt;
        p.position += p.velocity * dt;
    }
    std::erase_if(particles_, [](const Particle& p) { return p.age >= p.lifetime; });
    if (!playing_) return;
    time_ += dt;
    // Fractions carry over: at 10 per second and steps of 0.016 the debt grows by 0.16, so the
    // seventh step reaches 1.12, emits one particle and keeps 0.12.
    emitDebt_ += def_.emissionRate * dt;
    int n = int(emitDebt_);
    emitDebt_ -= float(n);
    Emit(n, origin);
    if (time_ >= def_.duration) {
        // The overshoot is kept: 5.02 of a 5 second cycle becomes 0.02.
        if (def_.looping) time_ = std::fmod(time_, std::max(def_.duration, 0.001f));
        else playing_ = false;
    }
}

Color ParticleEmitter::ColorOf(const Particle& p) const {
    float life = std::clamp(p.age / p.lifetime, 0.f, 1.f);
    Color c = p.startColor;
    c.a *= 1 + (def_.endAlpha - 1) * life;
    return c;
}

}  // namespace engine
