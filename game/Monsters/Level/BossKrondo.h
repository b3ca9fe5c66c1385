#pragma once
#include <vector>

#include "Presentation/Rig/RigAnimationController.h"
#include "engine/core/Behaviour.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Rigidbody2D.h"

namespace Monsters {

// A stationary striker: it strikes as soon as a crew figure comes within 1.7 units, and its hit
// box is open for 0.4 s from the strike's "attack" keyframe.
class BossKrondo : public engine::Behaviour {
public:
    static constexpr const char* AttackAnim = "attack";
    static constexpr const char* IdleAnim = "idle";
    static constexpr const char* RunAnim = "run";
    static constexpr float kReach = 1.7f;
    static constexpr float kHitSeconds = 0.4f;

    engine::Ref<GameTool::RigAnimationController> skeKrondo;
    engine::Ref<engine::Rigidbody2D> rgb2D;
    engine::Ref<engine::Collider2D> attackCol;  // the hit box, off while idle
    bool isRunning = false;
    bool isAttacking = true;  // ready to strike

    void Attack();
    void Run();
    void Idle();

    // "Monsters/BossKrondo".
    static void RegisterTemplate();

protected:
    void Awake() override;
    void Start() override;
    void Update() override;

private:
    engine::Routine HitRoutine();
    void SubscribeEvents();
    std::vector<engine::Ref<engine::Collider2D>> results_;
};

}  // namespace Monsters
