#pragma once
#include "Modes/Runner/ObstacleRunModeBase.h"
#include "Modes/Runner/RunModeHazard.h"
#include "Presentation/Rig/RigAnimationController.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/render/SpriteRenderer.h"

namespace Modes {

// A sewer grate that bursts into flame every `timeBetweenAttack` seconds of idling. The grate
// glows for a moment before each burst; the flame's damage zone is open only in the hot middle
// of the burst (AttackEvent to EndAttackEvent). Jump it, or pass between bursts.
class FlameSewerModeRunController : public ObstacleRunModeBase {
public:
    static constexpr float kWarnTime = 0.4f;   // the grate's glow before a burst
    static constexpr float kOpenAfter = 0.1f;  // into the burst, the zone opens
    static constexpr float kOpenFor = 0.5f;    // and stays open this long

    engine::Ref<engine::BoxCollider2D> colliderDamage;
    engine::Ref<GameTool::RigAnimationController> animationControl;
    float timeBetweenAttack = 2;
    engine::Ref<engine::SpriteRenderer> grateGlow;
    engine::Ref<RunModeHazard> hazard;

    void SetupStart() override;
    void ShowFlame();
    void DestroyObject() override;
    void AttackEvent();
    void EndAttackEvent();

protected:
    // The skeleton's keyframe events: none of them times the flame.
    virtual void HandleAnimationStateEvent(const std::string& eventName) { (void)eventName; }

private:
    engine::Routine DelayTimeShowFlame();
    engine::Routine BurstWindow();
    void BurstEnded();
    void Glow(bool on);
};

}  // namespace Modes
