#pragma once
#include "GameTool/Pooling/BasePooling.h"
#include "Modes/Runner/RunModeHazard.h"
#include "engine/core/Behaviour.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/ICollisionHandler2D.h"

namespace Modes {

// A launcher off the right of the screen: the runner crossing its approach zone puts a warning
// sign 2 units inside the screen's right edge at the firing height; crossing its firing zone
// removes the sign and fires its item from 3 units beyond the edge toward the runner.
class SpawnRocketRunMode : public engine::Behaviour, public engine::ICollisionHandler2D {
public:
    static constexpr float kWarningInside = 2;
    static constexpr float kFireBeyond = 3;
    static constexpr float kRocketForce = 20;

    engine::Ref<engine::BoxCollider2D> myCollider;
    engine::Ref<engine::BoxCollider2D> colliderSpawnItem;
    engine::Ref<engine::Transform> posSpawnItem;
    GameTool::ePrefabPool nameItemSpawn = GameTool::ePrefabPool::RocketModeRun;
    engine::Ref<GameTool::BasePooling> warningObj;
    bool isSpawnItem = false;
    engine::Ref<RunModeHazard> hazard;

    void StartSpawn();
    void OnTriggerEnter2D(engine::Collider2D& other) override;

private:
    static float RightEdge();
    float Height() const;
};

}  // namespace Modes
