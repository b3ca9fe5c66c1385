/*
 * Takes a fired body from launch to removal. Setup stores the force and starts the lifetime timer,
 * and AddForceWithDirection scales its push by that force, so Setup has to come first. A trigger
 * hit on the player or the timer running out both end in DestroyProjecttile, which switches the
 * object off.
 */
#include "Modes/Runner/Projectile.h"

#include "GameTool/Pooling/PoolingManager.h"
#include "Modes/Runner/RunModeHazard.h"
#include "Presentation/World/CameraController.h"
#include "engine/core/GameObject.h"

namespace Modes {

void Projectile::Setup(float newForce) {
    force = newForce;
    if (rigidBody != nullptr) {
        rigidBody->SetBodyType(engine::RigidbodyType2D::Dynamic);
        rigidBody->SetVelocity({0, 0});
    }
    if (myCollider != nullptr) myCollider->SetEnabled(true);
    engine::Ref<Projectile> self(this);
    // Setting up again replaces the pending timer, so the lifetime counts from the latest launch
    // and an older timer cannot cut it short.
    CancelInvoke("DestroyProjecttile");
    Invoke("DestroyProjecttile", kLifetime, [self] {
        if (self != nullptr) self->DestroyProjecttile();
    });
}

void Projectile::AddForceWithDirection(float x, float y) {
    if (rigidBody != nullptr) rigidBody->AddForce({force * x, force * y}, true);
}

void Projectile::SetRotation(float angle) { GetTransform()->SetRotation(angle); }

void Projectile::SetScaleChild(float x, float y, float z) {
    if (childTrans != nullptr) childTrans->SetLocalScale({x, y, z});
}

void Projectile::DestroyProjecttile() {
    // The hit and the timer both lead here; once the object is inactive a second call does
    // nothing, so the explosion and shake come once.
    if (!GetGameObject()->ActiveInHierarchy()) return;
    CancelInvoke("DestroyProjecttile");
    if (explosionVfxName != GameTool::ePrefabPool::None && GameTool::PoolingManager::IsInstanceValid())
        if (auto effect = GameTool::PoolingManager::Instance()->GetObject(explosionVfxName, nullptr, GetTransform()->Position()))
            effect->Disable(3);
    if (isShakeCamIfDestroy && GameTool::CameraController::IsInstanceValid()) GameTool::CameraController::Instance()->ShakeCamera(0);
    GetGameObject()->SetActive(false);
}

void Projectile::OnTriggerEnter2D(engine::Collider2D& other) {
    if (other.GetGameObject()->Tag() != "Player") return;
    RunModeHazard::Strike(*GetGameObject(), other, RunModeDeadType::Knife);
    DestroyProjecttile();
}

}  // namespace Modes
