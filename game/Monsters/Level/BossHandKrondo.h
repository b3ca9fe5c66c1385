#pragma once
#include <random>
#include <string>

#include "GameTool/Audio/AudioObjectController.h"
#include "Monsters/Base/BossColliderAttackController.h"
#include "Monsters/Base/Direction.h"
#include "Presentation/Rig/RigAnimationController.h"
#include "engine/core/Behaviour.h"
#include "engine/physics/Collider2D.h"

namespace Monsters {

// A smash trap on a fixed timer: harmless for a random time, a warning sign, then a smash whose hit
// box kills whoever is under the hand until the smash animation ends, and again.
class BossHandKrondo : public engine::Behaviour {
public:
    static constexpr float kReach = 1.6f;  // how far the smash reaches from the hand's root

    engine::Ref<GameTool::RigAnimationController> animationControl;
    engine::Ref<BossColliderAttackController> colliderAttack;
    Direction direction = Direction::Left;
    engine::Ref<engine::GameObject> warning;
    engine::Ref<GameTool::AudioObjectController> audioController;
    float timeMin = 2, timeMax = 4;  // the harmless phase, seconds
    float timeWarning = 1;           // the warning phase, seconds
    bool disarmed = false;           // no smash clip: the trap stays harmless

    std::string GetAnimIdle() const { return direction == Direction::Down ? "idle_top" : "idle"; }
    std::string GetAnimAttack() const { return direction == Direction::Down ? "attack_top" : "attack"; }
    // The hand's facing as a local scale: Right (-1, 1), Up (1, -1), Left and Down (1, 1); the hit
    // box lies under the palm.
    void CheckDirection();
    bool Armed() const;
    // "warning", "smash" or "harmless", for the state dump and the tests.
    const char* PhaseName() const;

    // "Monsters/BossHandKrondo": a hand with its hit box kReach in front of its palm.
    static void RegisterTemplate();

protected:
    void Start() override;

private:
    engine::Routine RandomHit();
    void Arm(bool armed);
    std::mt19937 random_;
};

}  // namespace Monsters
