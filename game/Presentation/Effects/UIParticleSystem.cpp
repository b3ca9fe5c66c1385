/*
 * Emits, moves and draws simple particles inside a canvas object. Apply sets the definition, Play
 * resets the clock and emits the burst, and Update feeds frame time to Simulate, which ages the
 * particles and adds new ones while playing. Draw only reads the list, so the look of a particle
 * follows from its age alone.
 */
#include "Presentation/Effects/UIParticleSystem.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"
#include "engine/time/Time.h"
#include "engine/ui/UiBuilder.h"
#include "engine/ui/UiPainter.h"

namespace GameTool {

namespace {
constexpr float kPi = 3.14159265f;
}

UIParticleSystem::UIParticleSystem() {
    SetRaycastTarget(false);
    def_.playOnAwake = false;
    def_.looping = false;
    sprite_.Set(def_.sprite);
}

// Sets the burst up but does not start it; the caller has to call Play. The cap equals the count,
// so sparks still alive from an earlier Play leave room for fewer new ones.
engine::Ref<UIParticleSystem> UIParticleSystem::MakeBurst(engine::Transform* parent, const std::string& name,
                                                        engine::Color color, int count) {
    auto node = engine::ui::Group(parent, name).Anchor(engine::UiAnchors::Center()).Size({10, 10});
    auto burst = node.Add<UIParticleSystem>();
    engine::ParticleSystemDef def;
    def.playOnAwake = false;
    def.looping = false;
    def.duration = 0.1f;
    def.emissionRate = 0;
    def.burstCount = count;
    def.maxParticles = count;
    def.startLifetime = 0.8f;
    def.startSpeed = 520;  // canvas units per second
    def.startSize = 34;
    def.startColor = color;
    def.endAlpha = 0;
    def.gravity = {0, -600};
    def.shapeRadius = 20;
    def.sprite = "Circle";
    burst->Apply(def);
    return burst;
}

void UIParticleSystem::Apply(const engine::ParticleSystemDef& def) {
    def_ = def;
    def_.maxParticles = std::max(def_.maxParticles, 0);
    // Seeding again makes the random sequence start over with each Apply. Live particles stay.
    random_.seed(def_.seed);
    sprite_.Set(def_.sprite);
}

void UIParticleSystem::Play() {
    playing_ = true;
    time_ = 0;
    emitDebt_ = 0;
    Emit(def_.burstCount);
}

void UIParticleSystem::Stop(bool clear) {
    playing_ = false;
    if (clear) particles_.clear();
}

void UIParticleSystem::Emit(int count) {
    for (int i = 0; i < count && int(particles_.size()) < def_.maxParticles; ++i) {
        engine::Particle p;
        // The square root spreads the points evenly over the disc: a draw of 0.25 lands at half
        // the radius, which encloses a quarter of the area.
        float a = Uniform(0, 2 * kPi), r = def_.shapeRadius * std::sqrt(Uniform(0, 1));
        p.position = engine::Vector2{std::cos(a), std::sin(a)} * r;
        float dir = (def_.direction + Uniform(-def_.spread / 2, def_.spread / 2)) * kPi / 180;
        p.velocity = engine::Vector2{std::cos(dir), std::sin(dir)} * def_.startSpeed * Uniform(0.6f, 1.f);
        // The floor keeps Draw from dividing by a zero lifetime.
        p.lifetime = std::max(def_.startLifetime, 0.001f);
        p.size = def_.startSize * Uniform(0.7f, 1.f);
        p.startColor = def_.startColor;
        particles_.push_back(p);
    }
}

void UIParticleSystem::Update() { Simulate(def_.unscaledTime ? engine::Time::UnscaledDeltaTime() : engine::Time::DeltaTime()); }

void UIParticleSystem::Simulate(float dt) {
    dt = std::max(dt, 0.f);
    for (auto& p : particles_) {
        p.age += dt;
        p.velocity += def_.gravity * dt;
        p.position += p.velocity * dt;
    }
    // The dead go before new ones are emitted, which frees room under the cap.
    std::erase_if(particles_, [](const engine::Particle& p) { return p.age >= p.lifetime; });
    // After Stop the live particles still move and die; only emission ends.
    if (!playing_) return;
    time_ += dt;
    // Fractions carry over between frames: 30 per second at 1/60 s adds 0.5 a frame, so one
    // particle appears every second frame.
    emitDebt_ += def_.emissionRate * dt;
    int n = int(emitDebt_);
    emitDebt_ -= float(n);
    Emit(n);
    if (time_ < def_.duration) return;
    // A loop keeps the time beyond its end and does not repeat the burst, which only Play emits.
    if (def_.looping) time_ = std::fmod(time_, std::max(def_.duration, 0.001f));
    else playing_ = false;
}

void UIParticleSystem::Draw(engine::UiPainter& painter) const {
    const engine::RectTransform* rt = GetRectTransform();
    if (!rt || particles_.empty()) return;
    auto sprite = sprite_.Get();
    engine::Color tint = DrawColor(painter.GroupAlpha());
    for (const auto& p : particles_) {
        float life = p.age / p.lifetime;
        // Alpha runs in a line from 1 to endAlpha: with endAlpha 0, a quarter of the life leaves
        // 0.75. The size shrinks to half over the same time.
        float alpha = 1 + (def_.endAlpha - 1) * life;
        engine::Color color = p.startColor * tint;
        color.a *= alpha;
        if (color.a <= 0) continue;
        float size = p.size * (1 - 0.5f * life);
        engine::Rect local{p.position.x - size / 2, p.position.y - size / 2, size, size};
        if (!sprite) {
            painter.FillQuad(*rt, local, color);
            continue;
        }
        engine::SpriteDraw d = painter.Place(*rt, local);
        d.color = color;
        painter.Target().DrawSprite(*sprite, d);
    }
}

}  // namespace GameTool
