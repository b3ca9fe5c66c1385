/*
 * Dresses a pooled death body in the skin of the figure that died, plays its death animation and
 * spawns blood half a unit above it, while facing is set by a separate call.
 */
#include "Night/Crew/CharacterDieController.h"

#include "GameTool/Pooling/PoolingManager.h"
#include "Presentation/Rig/CharSkinPath.h"
#include "Presentation/Rig/CharacterSkinPath.h"
#include "Presentation/Rig/RigAnimationController.h"
#include "engine/core/GameObject.h"

namespace Night {

void CharacterDieController::SetAnimDead(int skinId, bool isBotSkin) {
    // A body without an animation controller still gets its blood, because that part below depends
    // on the pool alone.
    if (animationController != nullptr) {
        animationController->SetSkin({GameTool::CharSkinPath::PartName(
            isBotSkin ? GameTool::CharacterSkinPath::SkinCharacterBotDiePath : GameTool::CharacterSkinPath::SkinCharacterDiePath,
            skinId)});
        animationController->SetAnimationLoopSame("die_green", false, 1);
    }
    if (GameTool::PoolingManager::IsInstanceValid()) {
        engine::Vector3 p = GetTransform()->Position();
        GameTool::PoolingManager::Instance()->GetObject(GameTool::ePrefabPool::Blood, nullptr, {p.x, p.y + 0.5f, 0});
    }
}

void CharacterDieController::SetScaleX(float value) {
    if (animationController != nullptr) animationController->SetScaleSkeletonX(value);
}

}  // namespace Night
