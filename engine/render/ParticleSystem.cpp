#include "engine/render/ParticleSystem.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Lifecycle.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/time/Time.h"

namespace engine {

ParticleSystem::ParticleSystem() : random_(def_.seed) {}

void ParticleSystem::Apply(const ParticleSystemDef& def) {
    def_ = def;
    def_.maxParticles = std::max(def_.maxParticles, 0);
    random_.seed(def_.seed);
}

void ParticleSystem::Awake() {
    Application::AddSystem(FramePhase::Animation, Ref<Component>(this), [this] {
        Simulate(def_.unscaledTime ? Time::UnscaledDeltaTime() : Time::DeltaTime());
    });
    autoPlayPending_ = true;
}

float ParticleSystem::Uniform(float lo, float hi) { return std::uniform_real_distribution<float>(lo, hi)(random_); }

void ParticleSystem::Play() {
    if (playing_) return;
    playing_ = true;
    time_ = 0;
    emitDebt_ = 0;
    Emit(def_.burstCount);
}

void ParticleSystem::Stop(bool clear) {
    playing_ = false;
    if (clear) particles_.clear();
}

void ParticleSystem::Emit(int count) {
    for (int i = 0; i < count && int(particles_.size()) < def_.maxParticles; ++i) Spawn();
}

void ParticleSystem::Spawn() {
    const Transform* t = GetTransform();
    Vector2 origin = t ? Vector2(t->Position()) : Vector2{};
    Particle p;
    float a = Uniform(0, 6.2831853f), r = def_.shapeRadius * std::sqrt(Uniform(0, 1));
    p.position = origin + Vector2{std::cos(a), std::sin(a)} * r;
    float dir = (def_.direction + Uniform(-def_.spread / 2, def_.spread / 2)) * 3.14159265f / 180;
    p.velocity = Vector2{std::cos(dir), std::sin(dir)} * def_.startSpeed;
    p.lifetime = std::max(def_.startLifetime, 0.001f);
    p.size = def_.startSize;
    p.startColor = def_.startColor;
    particles_.push_back(p);
}

void ParticleSystem::Simulate(float dt) {
    if (dt < 0) dt = 0;
    // Play-on-awake waits for the first update, so set-up right after creation still applies.
    if (autoPlayPending_) {
        autoPlayPending_ = false;
        if (def_.playOnAwake) Play();
    }
    for (auto& p : particles_) {
        p.age += dt;
        p.velocity += def_.gravity * dt;
        p.position += p.velocity * dt;
    }
    std::erase_if(particles_, [](const Particle& p) { return p.age >= p.lifetime; });
    if (playing_) {
        time_ += dt;
        emitDebt_ += def_.emissionRate * dt;
        int n = int(emitDebt_);
        emitDebt_ -= float(n);
        Emit(n);
        if (time_ >= def_.duration) {
            if (def_.looping) time_ = std::fmod(time_, std::max(def_.duration, 0.001f));
            else playing_ = false;
        }
    }
    if (triggerEnabled && !triggerColliders.empty()) TestTriggers();
}

void ParticleSystem::TestTriggers() {
    ParticleTriggerEvents events;
    size_t count = std::min<size_t>(triggerColliders.size(), 32);
    for (auto& p : particles_) {
        uint32_t inside = 0;
        for (size_t i = 0; i < count; ++i)
            if (Collider2D* c = triggerColliders[i].Get(); c && c->IsInWorld() && c->OverlapPoint(p.position)) inside |= 1u << i;
        if (inside & ~p.insideTriggers) events.enter.push_back(&p);
        if (p.insideTriggers & ~inside) events.exit.push_back(&p);
        p.insideTriggers = inside;
    }
    if (events.enter.empty() && events.exit.empty()) return;
    GameObject* go = GetGameObject();
    for (size_t i = 0; go && i < go->Components().size(); ++i) {
        Component* c = go->Components()[i].get();
        if (auto* h = c->IsAlive() ? dynamic_cast<IParticleTriggerHandler*>(c) : nullptr)
            Lifecycle::Guard(c, "OnParticleTrigger", [&] { h->OnParticleTrigger(*this, events); });
    }
}

Rect ParticleSystem::Bounds() const {
    std::vector<Vector2> points;
    float pad = 0;
    for (auto& p : particles_) points.push_back(p.position), pad = std::max(pad, p.size);
    Rect box = BoxAround(points.data(), points.size());
    return points.empty() ? box : Rect{box.x - pad, box.y - pad, box.width + 2 * pad, box.height + 2 * pad};
}

void ParticleSystem::Draw(Renderer& renderer, const Camera& camera) const {
    auto sprite = SpriteLibrary::Get(def_.sprite);
    if (!sprite) return;
    float ppu = camera.PixelsPerUnit();
    for (auto& p : particles_) {
        float life = std::clamp(p.age / p.lifetime, 0.f, 1.f);
        Color c = p.startColor;
        c.a *= 1 + (def_.endAlpha - 1) * life;
        Vector2 at = camera.WorldToScreenPoint(p.position);
        float s = p.size * ppu;
        SpriteDraw d;
        d.rect = {at.x - s / 2, at.y - s / 2, s, s};
        d.color = c;
        renderer.DrawSprite(*sprite, d);
    }
}

}  // namespace engine
