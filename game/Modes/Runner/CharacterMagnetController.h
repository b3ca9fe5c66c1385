#pragma once
#include "GameTool/Events/EventCallback.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Color.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/ICollisionHandler2D.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"

namespace Modes {

// The coin magnet around the runner: switched on by ActiveMagnet (and off by DeactiveMagnet) on
// the bus, it hands every coin its circle touches to the coin's own follow, and its ring lights
// up and pulses while coins fly in.
class CharacterMagnetController : public engine::Behaviour, public engine::ICollisionHandler2D {
public:
    static constexpr float kOffRadius = 0.1f;

    engine::Ref<engine::CircleCollider2D> circleCollider;
    engine::Ref<engine::SpriteRenderer> rangeDisplayMagnet;
    engine::Ref<engine::Transform> rangeDisplayMagnetParrent;
    engine::Ref<engine::ParticleSystem> suctionFX;
    engine::Color colorEnable, colorDisable, colorLoopEnable;
    float rangeMagnet = 5;
    bool isEffectMagnetRunning = false;
    bool isMagnetActivated = false;
    float timeCheckDeactiveFadeEffectMagnet = 1;
    float currentTimeCheckDeactiveFadeEffectMagnet = 1;

    void ActiveMagnet();
    void DeactiveMagnet();
    float GetRangeMagnet() const { return rangeMagnet; }
    void SetCurrentTimeCheckDeactiveFadeEffectMagnet() { currentTimeCheckDeactiveFadeEffectMagnet = timeCheckDeactiveFadeEffectMagnet; }

    void OnTriggerEnter2D(engine::Collider2D& other) override;

protected:
    void OnEnable() override;
    // Removes exactly its own two listeners.
    void OnDestroy() override;

private:
    void TriggerEffect();
    void PlaySuction(bool play);
    engine::Routine CheckDeactiveFadeEffect();

    GameTool::EventCallback onActive_, onDeactive_;
};

}  // namespace Modes
