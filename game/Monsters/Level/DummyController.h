#pragma once
#include <cstdint>

#include "GameTool/Audio/AudioObjectController.h"
#include "Monsters/Level/DummyState.h"
#include "Presentation/Rig/RigAnimationController.h"
#include "engine/core/Behaviour.h"
#include "engine/nav/PathAgent.h"

namespace Monsters {

// The summoned dummy (pool key DummyBoss): a short-lived minion a monster's animation calls up.
// It stands 0.5 s, looks for one crew figure within 5 units and in sight, chases it for at most
// 5 s, then strikes: every crew figure within 2 units and in sight is stunned, every straw doll
// there collapses, and it bursts and goes back to the pool. It never kills.
class DummyController : public engine::Behaviour {
public:
    static constexpr const char* kPoolKey = "DummyBoss";

    engine::Ref<GameTool::RigAnimationController> animationControl;
    engine::Ref<GameTool::AudioObjectController> audioControl;
    uint32_t characterLayer = 0;  // crew figures and straw dolls
    uint32_t wallLayerMask = 0;   // what blocks its sight
    engine::Ref<engine::PathAgent> pathAgent;  // its target transform is the destination marker
    DummyState currentState = DummyState::None;
    float idleTime = 0.5f, currentIdleTime = 0.5f;
    float rangePatrol = 5;
    engine::Ref<engine::Transform> chaseTrans;
    engine::Vector2 posChaseTrans;
    float speedChase = 5;
    float rangeChaseAttack = 2;
    float timeToChaseAttack = 5, currentTimeToChaseAttack = 5;
    float rangeAttack = 2;
    int appearCount = 0;  // how often it has shown up (its appear cue played)

    // The monster base's summon: a dummy from the pool at a world position (no parent), armed.
    // Null when the pool has no dummy.
    static engine::Ref<DummyController> Spawn(engine::Vector3 position);

    // Arms the dummy: stopped, Idle, the appear sound. Once per spawn.
    void InitStart();
    void ChangeState(DummyState state);
    void FindCharacterPatrol();
    void SetFollow(engine::Transform* target);
    void CheckDirFace();
    // Nothing between the dummy and the point on the wall layers.
    bool InSight(engine::Vector2 point) const;

    // "Pool/DummyBoss" and the "Pool/SoulExplosion" burst.
    static void RegisterTemplates();

protected:
    void Awake() override;
    void Start() override;
    void Update() override;

private:
    void CheckUpdateState();
    void EnterState();
    void IdleStateUpdate();
    void PatrolStateUpdate();
    void ChaseStateUpdate();
    void Strike();
    engine::Vector2 Position2D() const;
    bool armed_ = false;
};

}  // namespace Monsters
