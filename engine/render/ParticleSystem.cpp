/*
 * Drives a ParticleEmitter from the animation phase and draws its particles as camera-scaled
 * squares. Each Simulate steps the emitter first and then tests triggers, so the tests see the new
 * positions. Particles live in world space: the object's position matters only where they are
 * born.
 */
#include "engine/render/ParticleSystem.h"

#include <algorithm>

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

void ParticleSystem::Awake() {
    Application::AddSystem(FramePhase::Animation, Ref<Component>(this), [this] {
        // The clock is chosen at each update, so a later Apply can switch it.
        Simulate(Def().unscaledTime ? Time::UnscaledDeltaTime() : Time::DeltaTime());
    });
}

Vector2 ParticleSystem::Origin() const {
    const Transform* t = GetTransform();
    return t ? Vector2(t->Position()) : Vector2{};
}

void ParticleSystem::Simulate(float dt) {
    emitter_.Step(dt, Origin());
    if (triggerEnabled && !triggerColliders.empty()) TestTriggers();
}

void ParticleSystem::TestTriggers() {
    // The pointers reach into the emitter's own vector, so they hold only until particles are
    // added or removed.
    ParticleTriggerEvents events;
    // insideTriggers has 32 bits, one per collider.
    size_t count = std::min<size_t>(triggerColliders.size(), 32);
    for (auto& p : emitter_.Particles()) {
        uint32_t inside = 0;
        for (size_t i = 0; i < count; ++i)
            if (Collider2D* c = triggerColliders[i].Get(); c && c->IsInWorld() && c->OverlapPoint(p.position)) inside |= 1u << i;
        // With bits 01 before and 10 now, the particle entered collider 1 and left collider 0, so
        // it goes into both lists.
        if (inside & ~p.insideTriggers) events.enter.push_back(&p);
        if (p.insideTriggers & ~inside) events.exit.push_back(&p);
        p.insideTriggers = inside;
    }
    if (events.enter.empty() && events.exit.empty()) return;
    GameObject* go = GetGameObject();
    // Indexing with a fresh size each pass lets a handler add components without leaving a stale
    // iterator.
    for (size_t i = 0; go && i < go->Components().size(); ++i) {
        Component* c = go->Components()[i].get();
        if (auto* h = c->IsAlive() ? dynamic_cast<IParticleTriggerHandler*>(c) : nullptr)
            Lifecycle::Guard(c, "OnParticleTrigger", [&] { h->OnParticleTrigger(*this, events); });
    }
}

Rect ParticleSystem::Bounds() const {
    std::vector<Vector2> points;
    float pad = 0;
    // The largest size pads the box, because the points are centres and the drawn squares reach
    // beyond them.
    for (auto& p : emitter_.Particles()) points.push_back(p.position), pad = std::max(pad, p.size);
    Rect box = BoxAround(points.data(), points.size());
    return points.empty() ? box : Rect{box.x - pad, box.y - pad, box.width + 2 * pad, box.height + 2 * pad};
}

void ParticleSystem::Draw(Renderer& renderer, const Camera& camera) const {
    auto sprite = SpriteLibrary::Get(Def().sprite);
    if (!sprite) return;
    float ppu = camera.PixelsPerUnit();
    for (auto& p : emitter_.Particles()) {
        Color c = emitter_.ColorOf(p);
        Vector2 at = camera.WorldToScreenPoint(p.position);
        float s = p.size * ppu;
        SpriteDraw d;
        d.rect = {at.x - s / 2, at.y - s / 2, s, s};
        d.color = c;
        renderer.DrawSprite(*sprite, d);
    }
}

}  // namespace engine
