#pragma once
#include "GameTool/Pooling/ePrefabPool.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/ICollisionHandler2D.h"
#include "engine/physics/Rigidbody2D.h"

namespace Modes {

// Something fired across the runner's way: set up, pushed once, and gone on hitting the runner
// (which it kills, unless a shield takes it) or after 5 s, with its explosion.
class Projectile : public engine::Behaviour, public engine::ICollisionHandler2D {
public:
    static constexpr float kLifetime = 5;

    engine::Ref<engine::Rigidbody2D> rigidBody;
    engine::Ref<engine::Collider2D> myCollider;
    engine::Ref<engine::Transform> childTrans;
    float force = 50;
    bool isShakeCamIfDestroy = false;
    GameTool::ePrefabPool explosionVfxName = GameTool::ePrefabPool::None;

    void Setup(float newForce);
    void AddForceWithDirection(float x, float y);
    void SetRotation(float angle);
    void SetScaleChild(float x, float y, float z);
    void DestroyProjecttile();

    void OnTriggerEnter2D(engine::Collider2D& other) override;
};

}  // namespace Modes
