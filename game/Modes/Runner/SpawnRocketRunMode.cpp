/*
 * Fires an item at the runner in two steps that share one trigger handler. The first contact swaps
 * the approach collider for the firing one and shows the warning; the second removes the warning
 * and launches. isSpawnItem tells the steps apart, and the second leaves both colliders off.
 */
#include "Modes/Runner/SpawnRocketRunMode.h"

#include "GameTool/Pooling/PoolingManager.h"
#include "Modes/Runner/BoomerangController.h"
#include "Modes/Runner/Projectile.h"
#include "Presentation/World/CameraController.h"
#include "engine/core/GameObject.h"

namespace Modes {

void SpawnRocketRunMode::OnTriggerEnter2D(engine::Collider2D& other) {
    if (other.GetGameObject()->Tag() == "Player") StartSpawn();
}

float SpawnRocketRunMode::RightEdge() {
    // Without a camera the edge falls back to x = 5.
    return GameTool::CameraController::IsInstanceValid() ? GameTool::CameraController::Instance()->MaxPosXWithScreen() : 5;
}

float SpawnRocketRunMode::Height() const { return posSpawnItem != nullptr ? posSpawnItem->Position().y : 0; }

void SpawnRocketRunMode::StartSpawn() {
    if (!GameTool::PoolingManager::IsInstanceValid()) return;
    auto pool = GameTool::PoolingManager::Instance();
    if (!isSpawnItem) {
        if (myCollider != nullptr) myCollider->SetEnabled(false);
        if (colliderSpawnItem != nullptr) colliderSpawnItem->SetEnabled(true);
        isSpawnItem = true;
        // With the right edge at 9, the sign appears at 7 and the item later at 12. The edge is
        // read again for the shot, so it follows the camera.
        warningObj = pool->GetObject(GameTool::ePrefabPool::WarningPrefab, nullptr, {RightEdge() - kWarningInside, Height(), 0});
        if (hazard != nullptr) hazard->SetState("warning");
        return;
    }
    if (colliderSpawnItem != nullptr) colliderSpawnItem->SetEnabled(false);
    if (warningObj != nullptr) warningObj->Disable();
    warningObj = nullptr;
    if (hazard != nullptr) hazard->SetState("spent");
    auto item = pool->GetObject(nameItemSpawn, nullptr, {RightEdge() + kFireBeyond, Height(), 0});
    // The launcher is already spent here, so a pool that gives no item means no shot.
    if (item == nullptr) return;
    if (nameItemSpawn == GameTool::ePrefabPool::BoomerangPrefab) {
        if (auto boomerang = item->GetGameObject()->GetComponent<BoomerangController>()) boomerang->MoveWithDirection(-1, 0);
    } else if (nameItemSpawn == GameTool::ePrefabPool::RocketModeRun) {
        if (auto rocket = item->GetGameObject()->GetComponent<Projectile>()) {
            rocket->Setup(kRocketForce);
            rocket->AddForceWithDirection(-1, 0);
        }
    }
}

}  // namespace Modes
