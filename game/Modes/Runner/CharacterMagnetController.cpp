/*
 * Turns the runner's coin pull on and off from two bus events and shows it at work. While the
 * circle collider is enabled, each coin that touches it is told to follow this transform. The same
 * touch lights the ring, starts the suction particles and refills a countdown. A routine ticks
 * that countdown once a second and fades everything out when it reaches zero, so the glow follows
 * coin contacts and not the magnet's own on and off state.
 */
#include "Modes/Runner/CharacterMagnetController.h"

#include "GameTool/Events/EventDispatcher.h"
#include "Night/Objects/Pickups/CoinIngameController.h"
#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"

namespace Modes {

using GameTool::EventDispatcher;
using GameTool::EventID;

void CharacterMagnetController::OnEnable() {
    if (rangeDisplayMagnet != nullptr) {
        engine::Tweens::KillByTarget(rangeDisplayMagnet);
        engine::Tweens::DOColor(rangeDisplayMagnet, colorDisable, 0.5f);
    }
    // OnEnable can run many times in one lifetime, so the empty check keeps the listeners to one
    // registration. They stay registered while the component is disabled.
    if (onActive_.IsEmpty()) {
        onActive_ = GameTool::EventCallback::Of(this, [this](engine::Component*, const std::any&) { ActiveMagnet(); });
        onDeactive_ = GameTool::EventCallback::Of(this, [this](engine::Component*, const std::any&) { DeactiveMagnet(); });
        EventDispatcher::RegisterListener(EventID::ActiveMagnet, onActive_);
        EventDispatcher::RegisterListener(EventID::DeactiveMagnet, onDeactive_);
    }
}

void CharacterMagnetController::OnDestroy() {
    // An empty handle means OnEnable never ran, so there is nothing to remove.
    if (onActive_.IsEmpty()) return;
    EventDispatcher::RemoveListener(EventID::ActiveMagnet, onActive_);
    EventDispatcher::RemoveListener(EventID::DeactiveMagnet, onDeactive_);
}

void CharacterMagnetController::ActiveMagnet() {
    if (circleCollider != nullptr) {
        // The radius is set before the collider is enabled, so its first contacts are already
        // tested at full range.
        circleCollider->SetRadius(rangeMagnet);
        circleCollider->SetEnabled(true);
    }
    if (rangeDisplayMagnet != nullptr) rangeDisplayMagnet->SetColor(colorDisable);
    // The ring's parent scales with the range: the default 5 gives a scale of 2.5.
    float scale = rangeMagnet * 0.5f;
    if (rangeDisplayMagnetParrent != nullptr) rangeDisplayMagnetParrent->SetLocalScale({scale, scale, scale});
    isMagnetActivated = true;
}

void CharacterMagnetController::DeactiveMagnet() {
    if (circleCollider != nullptr) {
        circleCollider->SetRadius(kOffRadius);
        circleCollider->SetEnabled(false);
    }
    if (rangeDisplayMagnet != nullptr) rangeDisplayMagnet->SetColor(colorDisable);
    if (rangeDisplayMagnetParrent != nullptr) rangeDisplayMagnetParrent->SetLocalScale({kOffRadius, kOffRadius, kOffRadius});
    isMagnetActivated = false;
}

void CharacterMagnetController::OnTriggerEnter2D(engine::Collider2D& other) {
    if (other.GetGameObject()->Tag() != "Coin") return;
    TriggerEffect();
    if (auto coin = other.GetGameObject()->GetComponent<Night::CoinIngameController>())
        coin->SetFollow(true, engine::Ref<engine::Transform>(GetTransform()));
}

void CharacterMagnetController::TriggerEffect() {
    // Refilled before the early return, so a coin arriving during the effect extends the countdown
    // without restarting the tweens.
    currentTimeCheckDeactiveFadeEffectMagnet = timeCheckDeactiveFadeEffectMagnet;
    if (isEffectMagnetRunning) return;
    isEffectMagnetRunning = true;
    PlaySuction(true);
    if (rangeDisplayMagnet != nullptr) {
        auto ring = rangeDisplayMagnet;
        // A fade-out may still be writing this ring's colour, and it would compete with the new
        // tween.
        engine::Tweens::KillByTarget(ring);
        engine::Color loop = colorLoopEnable;
        engine::Tweens::DOColor(ring, colorEnable, 5).SetSpeedBased(true).SetEase(engine::Ease::Linear).OnComplete([ring, loop] {
            if (ring != nullptr)
                engine::Tweens::DOColor(ring, loop, 1).SetSpeedBased(true).SetEase(engine::Ease::Linear).SetLoops(-1, engine::LoopType::Yoyo);
        });
    }
    RestartRoutine("CheckDeactiveFadeEffect", CheckDeactiveFadeEffect());
}

// With the default time of 1, the first tick takes the count to 0 and ends the effect. With 3, a
// coin caught after two ticks lifts the count from 1 back to 3.
engine::Routine CharacterMagnetController::CheckDeactiveFadeEffect() {
    while (true) {
        co_await engine::Wait(1);
        currentTimeCheckDeactiveFadeEffectMagnet -= 1;
        if (currentTimeCheckDeactiveFadeEffectMagnet > 0) continue;
        // Clearing the flag lets the next coin start the effect afresh.
        isEffectMagnetRunning = false;
        PlaySuction(false);
        if (rangeDisplayMagnet != nullptr) {
            engine::Tweens::KillByTarget(rangeDisplayMagnet);
            engine::Tweens::DOColor(rangeDisplayMagnet, colorDisable, 5).SetSpeedBased(true).SetEase(engine::Ease::Linear);
        }
        co_return;
    }
}

void CharacterMagnetController::PlaySuction(bool play) {
    if (suctionFX == nullptr) return;
    for (auto& system : suctionFX->GetGameObject()->GetComponentsInChildren<engine::ParticleSystem>(true)) {
        if (play) system->Play();
        else system->Stop();
    }
}

}  // namespace Modes
