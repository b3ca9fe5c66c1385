/*
 * Sorts what touches an obstacle by tag: an "Enemy" entering its trigger can smash it, while a
 * "Player" touching it by trigger or by solid contact is reported to the level controller.
 * Smashing marks it destroyed for good, and subclasses read that mark to stop their own timed
 * work.
 */
#include "Modes/Runner/ObstacleRunModeBase.h"

#include "GameTool/Pooling/BasePooling.h"
#include "GameTool/Pooling/PoolingManager.h"
#include "Modes/Runner/RunModeLevelController.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Collision2D.h"

namespace Modes {

// The obstacle's own object is not switched off here, so callbacks already under way in a subclass
// can still arrive and should test IsDestroyed.
void ObstacleRunModeBase::DestroyObject() {
    destroyed_ = true;
    SetActiveCollider(false);
    for (auto& part : listObjectDestroy)
        if (part != nullptr) part->SetActive(false);
}

void ObstacleRunModeBase::EffectDestroy() {
    if (!GameTool::PoolingManager::IsInstanceValid()) return;
    auto effect = GameTool::PoolingManager::Instance()->GetObject(GameTool::ePrefabPool::ObstacleExplosionVFX, nullptr,
                                                                  GetTransform()->Position());
    if (effect != nullptr) effect->Disable(3);
}

void ObstacleRunModeBase::SetActiveCollider(bool active) {
    if (myCollider != nullptr) myCollider->SetEnabled(active);
}

void ObstacleRunModeBase::TouchedByRunner() {
    if (RunModeLevelController::IsInstanceValid())
        RunModeLevelController::Instance()->SetObstacleRunModeCollider(engine::Ref<ObstacleRunModeBase>(this));
}

void ObstacleRunModeBase::OnTriggerEnter2D(engine::Collider2D& other) {
    const std::string& tag = other.GetGameObject()->Tag();
    // The destroyed test keeps a second enemy contact from playing another explosion.
    if (tag == "Enemy" && canDestroyByEnemy && !destroyed_) {
        DestroyObject();
        EffectDestroy();
    }
    if (tag == "Player") TouchedByRunner();
}

// Solid contact matters for the runner alone; an enemy smashes through the trigger handler.
void ObstacleRunModeBase::OnCollisionEnter2D(const engine::Collision2D& collision) {
    if (collision.collider != nullptr && collision.collider->GetGameObject()->Tag() == "Player") TouchedByRunner();
}

}  // namespace Modes
