/*
 * Goes off when a "Player" or a "Boss" enters: the collider is shut, the explosion and camera
 * shake play, and the flyer climbs away.
 */
#include "Modes/Runner/FlyBoomController.h"

#include "GameTool/Pooling/PoolingManager.h"
#include "Presentation/World/CameraController.h"
#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"

namespace Modes {

void FlyBoomController::OnTriggerEnter2D(engine::Collider2D& other) {
    const std::string& tag = other.GetGameObject()->Tag();
    if (tag == "Player") {
        // The result of the strike is not used, so the bomb goes off even when the runner
        // survives.
        RunModeHazard::Strike(*GetGameObject(), other, RunModeDeadType::Knife);
        Detonate();
    } else if (tag == "Boss") {
        Detonate();
    }
}

void FlyBoomController::Detonate() {
    // Shut before anything else, so that a later touch cannot set it off again.
    if (boxCollider != nullptr) boxCollider->SetEnabled(false);
    for (auto& anim : listDoAnim)
        if (anim != nullptr) anim->Pause();
    engine::Vector3 at = GetTransform()->Position();
    if (boomTrans != nullptr) {
        at = boomTrans->Position();
        boomTrans->GetGameObject()->SetActive(false);
    }
    if (GameTool::PoolingManager::IsInstanceValid())
        if (auto effect = GameTool::PoolingManager::Instance()->GetObject(GameTool::ePrefabPool::BoomExplosionVFX, nullptr, at))
            effect->Disable(3);
    // Being speed-based, the 10 is units per second: a climb from local height 0 to 20 takes 2 s.
    if (childTrans != nullptr)
        engine::Tweens::DOLocalMoveY(childTrans, 20, 10).SetSpeedBased(true).SetEase(engine::Ease::InOutQuad);
    if (GameTool::CameraController::IsInstanceValid()) GameTool::CameraController::Instance()->ShakeCamera(0);
    if (hazard != nullptr) hazard->SetState("detonated");
}

}  // namespace Modes
