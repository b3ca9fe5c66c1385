#pragma once
#include <random>
#include <vector>

#include <string>

#include "engine/core/Ref.h"
#include "engine/render/ParticleSystem.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/NamedSprite.h"

namespace GameTool {

// A particle effect drawn on a canvas, for the bursts of the reward screens. It takes the world
// particle system's settings with sizes, speeds, radius and gravity in canvas units; particles
// start around the object's pivot and live in its local space, so they follow the screen they
// sit on. It never plays on its own: screens call Play and Stop. Takes no touches.
class UIParticleSystem : public engine::Graphic {
public:
    UIParticleSystem();

    // A one-shot burst of `count` sparks of `color` on its own child object of `parent`, centred.
    static engine::Ref<UIParticleSystem> MakeBurst(engine::Transform* parent, const std::string& name, engine::Color color,
                                                   int count);

    void Apply(const engine::ParticleSystemDef& def);
    const engine::ParticleSystemDef& Def() const { return def_; }

    void Play();
    // Stops emitting; with clear, the live particles go too.
    void Stop(bool clear = false);
    bool IsPlaying() const { return playing_; }
    // Playing, or particles still alive.
    bool IsAlive() const { return playing_ || !particles_.empty(); }
    int ParticleCount() const { return int(particles_.size()); }
    const std::vector<engine::Particle>& Particles() const { return particles_; }

    void Simulate(float dt);
    void Draw(engine::UiPainter& painter) const override;

protected:
    void Update() override;
    void OnDisable() override { Stop(true); }

private:
    void Emit(int count);
    float Uniform(float lo, float hi) { return std::uniform_real_distribution<float>(lo, hi)(random_); }

    engine::ParticleSystemDef def_;
    engine::NamedSprite sprite_;
    std::vector<engine::Particle> particles_;
    std::mt19937 random_;
    bool playing_ = false;
    float time_ = 0, emitDebt_ = 0;
};

}  // namespace GameTool
